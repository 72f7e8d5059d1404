#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQServer::Requests {

/// A top-level object, which the backend and the cache know by id and type. Times are epoch milliseconds.
class ServerObjectDocument : public ServerObjectBase {
public:
    /// Only when it was updated later than the cached document, and that one allows it.
    bool IsNewer(const ServerObjectBase* cacheData) const override;
    void Initialise(const std::string& generatedID) override;
    std::string GetObjectID() const override { return objectID; }
    virtual bool DisableOverwriteCache() const { return false; }

    std::string objectID;
    std::string objectType;
    /// 0 unless it has been deleted.
    int64_t deletedOn = 0;
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    /// Made by the client, and not yet known to the backend.
    bool isTempObject = false;

protected:
    void AddMappings() override;
    void ParseResponePartial(const Platform::JsonTable& responseData, bool initEmptyArrays) override;
};

}  // namespace TQServer::Requests
