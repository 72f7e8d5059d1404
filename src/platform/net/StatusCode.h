#pragma once

namespace Platform {

/// The statuses of the game's backend, which it answers with as HTTP statuses and inside its envelope, and the
/// client's own negative ones for a call that got no answer. The local backend answers with the same table.
enum class StatusCode : int {
    NETWORK_LOSS = -101,
    REQUEST_TIMEOUT = -100,
    NO_CODE_RETURNED = -1,
    NOTHING = 0,
    REQUEST_SUCCESS = 200,
    CREATE_SUCCESS = 201,
    PROCESSING = 202,
    UPDATE_SUCCESS = 203,
    AUTH_SUCCESS = 205,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    CONFLICT = 409,
    TOO_LARGE = 413,
    LIVE_REDIRECT_ERROR = 421,
    LOCKED = 423,
    FAILED_DEPENDENCY = 424,
    VERSION_ERROR = 426,
    SOFT_SERVER_MAINTENANCE = 428,
    INTERNAL_ERROR = 500,
    MAINTENANCE_ERROR = 503,
};

constexpr int Code(StatusCode status) {
    return static_cast<int>(status);
}

}  // namespace Platform
