/*
 * Maps the fields that documents have in common, compares a fresh document with a cached one and
 * sets up documents made on the client. Derived classes call AddMappings first and then add their
 * own keys.
 */
#include "backend/objects/ServerObjectDocument.h"

#include "backend/objects/AddMapping.h"
#include "backend/objects/ServerObjectFactory.h"

namespace TQServer::Requests {

void ServerObjectDocument::AddMappings() {
    AddMapping("object_id", &ServerObjectDocument::objectID);
    AddMapping("object_type", &ServerObjectDocument::objectType);
    AddMapping("deleted_on", &ServerObjectDocument::deletedOn);
    AddMapping("created_on", &ServerObjectDocument::createdOn);
    AddMapping("updated_on", &ServerObjectDocument::updatedOn);
    AddDiskMapping("is_temp_object", &ServerObjectDocument::isTempObject);
}

void ServerObjectDocument::ParseResponePartial(const Platform::JsonTable& responseData, bool initEmptyArrays) {
    ParseResponseForKeys(responseData, {"object_id", "object_type", "deleted_on", "created_on", "updated_on"},
                         initEmptyArrays);
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* cacheData) const {
    const auto* cached = dynamic_cast<const ServerObjectDocument*>(cacheData);
    // A null pointer or an object that is no document makes the cast yield null, which counts as
    // newer. Equal times do not: with updatedOn 500 on both sides the result is false.
    return !cached || (!cached->DisableOverwriteCache() && updatedOn > cached->updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    isTempObject = true;
    objectID = generatedID;
    // typeid(*this) names the most derived class, so a class that was never registered gets an
    // empty type.
    objectType = Server::ServerObjectFactory::GetObjectType(typeid(*this)).value_or("");
}

}  // namespace TQServer::Requests
