/*
 * Builds and reads the error tables handed to error callbacks. The readers check each entry's type
 * first, so a "code" held as text gives -2, just as a missing one does.
 */
#include "core/facade/access/server/QueueCallbacks.h"

namespace TQServer::Server {

ErrorTable MakeError(int code, Platform::Json status) {
    return {{"code", code}, {"status", std::move(status)}};
}

int ErrorCode(const ErrorTable& error) {
    const Platform::Json* code = error.Find("code");
    return code && code->Is<int32_t>() ? *code->If<int32_t>() : -2;
}

std::string ErrorStatus(const ErrorTable& error) {
    const Platform::Json* status = error.Find("status");
    return status && status->Is<std::string>() ? *status->If<std::string>() : "none";
}

}  // namespace TQServer::Server
