#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace TQServer::Server {

/// The signed part of a backend call.
struct RequestData {
    /// Stamps `time` with the local clock.
    RequestData();

    /// The signed members.
    Platform::JsonTable GenerateHashTable() const;
    /// The text that is sent and signed; none when an argument cannot be written.
    std::optional<std::string> GetJson() const;
    void FromHashtable(const Platform::JsonTable& table);

    Platform::JsonTable args;
    int64_t time;
    /// The call's URL without its query. The client sets it when it sends.
    std::string uri;
    /// When not empty, this is the body of a call other than a GET, in place of the signed payload.
    std::string argsString;
};

}  // namespace TQServer::Server
