#pragma once

#include <cstdint>
#include <string>

#include "platform/data/Json.h"

namespace TQServer::Server {

/// The signed part of a backend call.
struct RequestData {
    /// Stamps `time` with the local clock.
    RequestData();

    /// The signed members; the backend client writes them out and reads them back.
    Platform::JsonTable GenerateHashTable() const;

    Platform::JsonTable args;
    int64_t time;
    /// The call's URL without its query. The client sets it when it sends.
    std::string uri;
    /// When not empty, this is the body of a call other than a GET, in place of the signed payload.
    std::string argsString;
};

}  // namespace TQServer::Server
