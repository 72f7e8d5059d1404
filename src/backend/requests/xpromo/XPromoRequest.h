/*
 * Declares the promotion query and its options, which own the SDK version text and add it to the
 * base arguments when the request is built.
 */
#pragma once

#include "backend/requests/BaseOptions.h"

namespace TQServer::Requests::XPromoRequest {

class XPromoOptions : public BaseOptions {
public:
    explicit XPromoOptions(std::string tarvokSDKVersion) : m_tarvokSDKVersion(std::move(tarvokSDKVersion)) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::string m_tarvokSDKVersion;
};

void RequestXPromo(const XPromoOptions& options, Server::QueueCallbacks callbacks);

}  // namespace TQServer::Requests::XPromoRequest
