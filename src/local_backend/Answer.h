#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/net/Http.h"

namespace LocalBackend {

enum class Status {
    Ok = 200,
    Created = 201,
    Updated = 203,
    Authenticated = 205,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    InternalError = 500,
};

/// Thrown to answer with an error. The message goes to the caller.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

    Status status;
};

/// A success. Its documents are as the Store hands them out.
struct Answer {
    Status status = Status::Ok;
    std::vector<Platform::JsonTable> hits;
    std::vector<Platform::JsonTable> helpers;
    /// Further members of the resources.
    Platform::JsonTable extras;

    /// The "resources" of the envelope.
    Platform::JsonTable Resources() const;
};

/// The envelope is JSON within JSON, and the HTTP status of every success is 200.
Platform::HttpResponse SuccessEnvelope(int32_t status, const Platform::JsonTable& resources, int64_t epochMilliseconds);
Platform::HttpResponse ErrorEnvelope(int status, std::string_view message);

}  // namespace LocalBackend
