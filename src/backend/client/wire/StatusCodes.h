#pragma once

namespace TQServer::Server {

/// The backend's codes, as HTTP statuses and inside its envelope, and the client's own negative ones.
enum StatusCode : int {
    NETWORK_LOSS = -101,
    REQUEST_TIMEOUT = -100,
    NO_CODE_RETURNED = -1,
    NOTHING = 0,
    REQUEST_SUCCESS = 200,
    CREATE_SUCCESS = 201,
    PROCESSING = 202,
    UPDATE_SUCCESS = 203,
    AUTH_SUCCESS = 205,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    CONFLICT = 409,
    LIVE_REDIRECT_ERROR = 421,
    LOCKED = 423,
    FAILED_DEPENDENCY = 424,
    VERSION_ERROR = 426,
    SOFT_SERVER_MAINTENANCE = 428,
    MAINTENANCE_ERROR = 503,
};

constexpr bool CheckStatusCodeSuccess(int code) {
    return code == REQUEST_SUCCESS || code == CREATE_SUCCESS || code == UPDATE_SUCCESS || code == AUTH_SUCCESS;
}

}  // namespace TQServer::Server
