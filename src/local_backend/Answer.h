#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/net/StatusCode.h"

namespace LocalBackend {

using Platform::StatusCode;

/// Thrown to answer with an error. The message goes to the caller.
struct Refusal : std::runtime_error {
    Refusal(StatusCode status, const std::string& message) : std::runtime_error(message), status(status) {}

    StatusCode status;
};

/// A success. Its documents are as the Store hands them out.
struct Answer {
    StatusCode status = StatusCode::REQUEST_SUCCESS;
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
