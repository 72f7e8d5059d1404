/*
 * Queues the request for the promotion catalogue and passes its outcome to the delegate. A cached
 * answer, a fresh answer and a failure each reach a method of their own.
 */
#include "backend/requests/crosspromotion/CrossPromotionServer.h"

namespace TQServer::Requests {

void CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.endpoint = "cross-promotion", .cacheToDisk = true}, options, std::move(callbacks));
}

CrossPromotionServer::CrossPromotionServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(CrossPromotionServer)), m_delegate(std::move(delegate)) {}

void CrossPromotionServer::GetCrossPromotion(int32_t cacheTimeOut) const {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOut;
    // GetCrossPromotionFailed takes no parameter, so Forward drops the error there. The other two
    // receive the response. Each callback holds its own copy of the handle and does nothing once
    // the delegate is gone.
    CrossPromotionRequest::RequestCrossPromotion(options,
                                                 {.error = Forward(m_delegate, &IDelegate::GetCrossPromotionFailed),
                                                  .finished = Forward(m_delegate, &IDelegate::GetCrossPromotionSuccess),
                                                  .cache = Forward(m_delegate, &IDelegate::GetCrossPromotionCache)});
}

}  // namespace TQServer::Requests
