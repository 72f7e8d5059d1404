#pragma once

#include <cstdint>
#include <optional>

#include "backend/client/wire/HTTP.h"
#include "core/facade/access/server/QueueCallbacks.h"
#include "platform/net/StatusCode.h"

namespace TQServer::Server {

/// Whether the call did what it asked. A code inside the envelope says so; its HTTP status is always 200.
constexpr bool CheckStatusCodeSuccess(int code) {
    using enum Platform::StatusCode;
    return code == Platform::Code(REQUEST_SUCCESS) || code == Platform::Code(CREATE_SUCCESS) ||
           code == Platform::Code(UPDATE_SUCCESS) || code == Platform::Code(AUTH_SUCCESS);
}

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
