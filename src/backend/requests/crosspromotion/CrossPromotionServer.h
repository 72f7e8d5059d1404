#pragma once

#include "backend/requests/BaseServer.h"

namespace TQServer::Requests {

namespace CrossPromotionRequest {
void RequestCrossPromotion(const BaseOptions& options, Server::QueueCallbacks callbacks);
}

/// Fetches the catalogue of promotions at fixed places: every `CrossPromotionAd` as a hit, and every
/// `CrossPromotionLocationInfo` as a helper object.
class CrossPromotionServer : public BaseServer {
public:
    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetCrossPromotionSuccess(const Server::Response& handler) = 0;
        /// Runs inside `GetCrossPromotion`.
        virtual void GetCrossPromotionCache(const Server::Response& handler) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };

    explicit CrossPromotionServer(Engine::Handle<IDelegate> delegate);

    void GetCrossPromotion(int32_t cacheTimeOut) const;

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
