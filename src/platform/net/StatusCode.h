#pragma once

namespace Platform {

/// The statuses of the game's backend, which it answers with as HTTP statuses and inside its envelope, and the
/// client's own negative ones for a call that got no answer. The local backend answers with the same table.
enum class StatusCode : int {
    NetworkLoss = -101,
    RequestTimeout = -100,
    NoCodeReturned = -1,
    Nothing = 0,
    Ok = 200,
    Created = 201,
    Processing = 202,
    Updated = 203,
    Authenticated = 205,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    LiveRedirect = 421,
    Locked = 423,
    FailedDependency = 424,
    VersionError = 426,
    SoftMaintenance = 428,
    InternalError = 500,
    Maintenance = 503,
};

constexpr int Code(StatusCode status) {
    return static_cast<int>(status);
}

/// Whether the call did what it asked. A code inside the envelope says so; its HTTP status is always 200.
constexpr bool IsSuccess(int code) {
    return code == Code(StatusCode::Ok) || code == Code(StatusCode::Created) || code == Code(StatusCode::Updated) ||
           code == Code(StatusCode::Authenticated);
}

}  // namespace Platform
