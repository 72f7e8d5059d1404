/*
 * Builds readable tables from server documents and passes them through the JSON codec as text and
 * back.
 */
#include "backend/requests/xpromo/PlainRecord.h"

#include "backend/client/wire/JSON.h"

namespace TQServer::Requests {

Platform::JsonTable PlainRecord(const ServerObjectDocument& document, const Platform::JsonTable& ownFields) {
    Platform::JsonTable table{{"objectID", document.objectID},   {"objectType", document.objectType},
                              {"deletedOn", document.deletedOn}, {"createdOn", document.createdOn},
                              {"updatedOn", document.updatedOn}, {"isTempObject", document.isTempObject}};
    // Own fields are set after the shared ones, so they come last in the case of an equal name.
    for (const auto& [name, value] : ownFields) table.Set(name, value);
    return table;
}

Platform::Json AsReadFromWire(Platform::JsonTable table) {
    // Encoding can fail, so the text is checked before it is decoded.
    const std::optional<std::string> text = JSON::JsonEncode(std::move(table));
    return text ? JSON::JsonDecode(*text) : Platform::Json();
}

}  // namespace TQServer::Requests
