#pragma once

#include <map>
#include <string>

#include "backend/requests/crosspromotion/CrossPromotionServer.h"
#include "crosspromotion/locations/CrossPromotionCache.h"
#include "crosspromotion/locations/CrossPromotionLocation.h"

namespace TQCrossPromotion::CrossPromotion {

/// Fetches the catalogue of promotions and sorts its ads into locations. A location lasts for the rest of the run and
/// keeps the rules that it first came with; each answer replaces its ads.
class CrossPromotionManager final : public Engine::Tracked, public TQServer::Requests::CrossPromotionServer::IDelegate {
public:
    void Initialise();

    /// Null for a name that no answer has had an ad for.
    CrossPromotionLocation* GetLocationSettings(std::string_view name);
    bool CanShowCrossPromotionAtLocation(std::string_view name);

    /// How many seconds a widget waits for a video to be ready, or for an image.
    static int64_t MaxWaitTime();

private:
    using Response = TQServer::Server::Response;

    void GetCrossPromotionSuccess(const Response& handler) override { HandleCrossPromotionResponse(handler); }
    void GetCrossPromotionCache(const Response& handler) override { HandleCrossPromotionResponse(handler); }
    void GetCrossPromotionFailed() override {}

    void HandleNewPlayer();
    void HandleCrossPromotionResponse(const Response& handler);
    void ClearLocationAds();
    CrossPromotionLocation& AddLocation(const std::string& name, CrossPromotionLocation::Info info,
                                        CrossPromotionLocation::Ad ad);

    CrossPromotionCache m_cache;
    std::map<std::string, CrossPromotionLocation, std::less<>> m_locationInfo;
    TQServer::Requests::CrossPromotionServer m_server{this};
};

}  // namespace TQCrossPromotion::CrossPromotion
