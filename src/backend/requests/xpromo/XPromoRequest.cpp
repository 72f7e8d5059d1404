/*
 * Sends the query for promotions to "xpromo/query" with the SDK version among its arguments, and
 * asks that the answer not be cached to disk.
 */
#include "backend/requests/xpromo/XPromoRequest.h"

namespace TQServer::Requests::XPromoRequest {

void XPromoOptions::UpdateArgs(Platform::JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("tarvok_sdk_version", m_tarvokSDKVersion);
}

void RequestXPromo(const XPromoOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.endpoint = "xpromo/query", .cacheToDisk = false}, options, std::move(callbacks));
}

}  // namespace TQServer::Requests::XPromoRequest
