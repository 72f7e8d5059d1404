#pragma once

#include "platform/net/StatusCode.h"

namespace TQServer::Server {

/// The backend's codes, under the names that the client's code speaks of: `Server::UNAUTHORIZED` and the like.
using enum Platform::StatusCode;

/// Whether the call did what it asked. A code inside the envelope says so; its HTTP status is always 200.
constexpr bool CheckStatusCodeSuccess(int code) {
    return code == Platform::Code(REQUEST_SUCCESS) || code == Platform::Code(CREATE_SUCCESS) ||
           code == Platform::Code(UPDATE_SUCCESS) || code == Platform::Code(AUTH_SUCCESS);
}

}  // namespace TQServer::Server
