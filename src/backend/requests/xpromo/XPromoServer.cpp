/*
 * Connects the promotion query to a delegate, with one delegate method for each of the three
 * outcomes: an error, a finished answer and a cached one.
 */
#include "backend/requests/xpromo/XPromoServer.h"

#include "backend/requests/xpromo/XPromoRequest.h"

namespace TQServer::Requests {

XPromoServer::XPromoServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(XPromoServer)), m_delegate(std::move(delegate)) {}

void XPromoServer::GetXPromo(std::string tarvokSDKVersion) const {
    XPromoRequest::RequestXPromo(XPromoRequest::XPromoOptions(std::move(tarvokSDKVersion)),
                                 {.error = Forward(m_delegate, &IDelegate::GetXPromoFromServerFail),
                                  .finished = Forward(m_delegate, &IDelegate::GetXPromoFromServerSuccess),
                                  .cache = Forward(m_delegate, &IDelegate::GetXPromoCacheFromServer)});
}

}  // namespace TQServer::Requests
