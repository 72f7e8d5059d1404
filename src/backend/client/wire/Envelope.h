#pragma once

#include <cstdint>
#include <optional>

#include "backend/client/wire/HTTP.h"
#include "backend/client/wire/StatusCodes.h"
#include "core/facade/access/server/QueueCallbacks.h"

namespace TQServer::Server {

/// What an answer says. Its body is a JSON object whose "response" is the text of another, with "status", "resources"
/// and "time".
struct Envelope {
    /// Decodes both layers; safe on any thread. Whatever is not a well-formed success comes back as an error.
    static Envelope Open(const HTTP::Response& response);

    std::optional<int64_t> serverTime;
    std::optional<ErrorTable> error;
    /// Of a success.
    Platform::JsonTable resources;
};

}  // namespace TQServer::Server
