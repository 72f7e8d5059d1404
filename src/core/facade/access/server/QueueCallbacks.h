#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/Json.h"
#include "platform/net/StatusCode.h"

namespace TQServer::Server {

class ResponseObjectHandler;

using Response = std::shared_ptr<ResponseObjectHandler>;
using ResponseCallback = std::function<void(const Response&)>;

/// Holds "code" and "status", and "resources" when the backend sent them.
using ErrorTable = Platform::JsonTable;
using ErrorCallback = std::function<void(const ErrorTable&)>;

ErrorTable MakeError(int code, Platform::Json status);
inline ErrorTable MakeError(Platform::StatusCode code, Platform::Json status) {
    return MakeError(Platform::Code(code), std::move(status));
}
/// The table's "code", or -2 when it has none.
int ErrorCode(const ErrorTable& error);
/// The table's "status", or "none".
std::string ErrorStatus(const ErrorTable& error);

struct ProgressDetail {
    std::string status;
    float completion = 0;
    Platform::JsonTable partialData;
};

/// How one caller hears of its request. Any of them may be empty.
struct QueueCallbacks {
    ErrorCallback error;
    ResponseCallback finished;
    /// Gets a cached answer that is too old to be final, before the request is sent.
    ResponseCallback cache;
    std::string group;
    /// No transport reports progress at present.
    std::function<void(const ProgressDetail&)> progress;
};

}  // namespace TQServer::Server
