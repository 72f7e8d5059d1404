#include "backend/client/RequestData.h"

#include "backend/client/wire/JSON.h"
#include "backend/client/wire/Members.h"
#include "engine/scene/loop/Time.h"

namespace TQServer::Server {

RequestData::RequestData() : time(Engine::Time::EpochMilliseconds()) {}

Platform::JsonTable RequestData::GenerateHashTable() const {
    // `argsString` is not among these members, so it is neither signed nor brought back by
    // `FromHashtable`.
    return {{"args", args}, {"time", time}, {"uri", uri}};
}

std::optional<std::string> RequestData::GetJson() const {
    return JSON::JsonEncode(GenerateHashTable());
}

void RequestData::FromHashtable(const Platform::JsonTable& table) {
    args = MemberOrEmpty<Platform::JsonTable>(table, "args");
    // A table without a time gives 0, which replaces the stamp that the constructor set.
    time = IntegerMember(table, "time").value_or(0);
    uri = MemberOrEmpty<std::string>(table, "uri");
}

}  // namespace TQServer::Server
