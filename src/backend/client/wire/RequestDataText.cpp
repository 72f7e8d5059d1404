/*
 * Writes request data as the wire's JSON text and restores it from a table, where a missing member
 * or one of another kind becomes empty or zero.
 */
#include "backend/client/wire/JSON.h"
#include "backend/client/wire/Members.h"
#include "core/facade/access/server/RequestData.h"

namespace TQServer::Server {

std::optional<std::string> RequestData::GetJson() const {
    return JSON::JsonEncode(GenerateHashTable());
}

void RequestData::FromHashtable(const Platform::JsonTable& table) {
    args = MemberOrEmpty<Platform::JsonTable>(table, "args");
    time = IntegerMember(table, "time").value_or(0);
    uri = MemberOrEmpty<std::string>(table, "uri");
}

}  // namespace TQServer::Server
