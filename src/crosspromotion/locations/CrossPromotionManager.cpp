/*
 * Turns each answer from the promotion server into locations filled with ads, and hands out those
 * locations by name. A request goes out at Initialise and again for each new player, and cached
 * and fresh answers take the same path. That path empties every location, refills those that the
 * answer names, and only then initialises them.
 */
#include "crosspromotion/locations/CrossPromotionManager.h"

#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using TQServer::Requests::CrossPromotionAd;
using TQServer::Requests::CrossPromotionLocationInfo;

constexpr int32_t ALWAYS_REFRESH = 0;

struct WaitLimit : Engine::AppState<WaitLimit> {
    int64_t seconds = 0;
};

}  // namespace

void CrossPromotionManager::Initialise() {
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) { HandleNewPlayer(); });
    m_server.GetCrossPromotion(ALWAYS_REFRESH);
    // Whole seconds only: 7500 ms becomes 7, and anything under 1000 becomes 0.
    WaitLimit::Get().seconds = Settings::CrossPromotion()->maxAdDownloadTime / 1000;
}

CrossPromotionLocation* CrossPromotionManager::GetLocationSettings(std::string_view name) {
    const auto found = m_locationInfo.find(name);
    // Map nodes do not move, so the pointer stays good when later answers add locations.
    return found == m_locationInfo.end() ? nullptr : &found->second;
}

bool CrossPromotionManager::CanShowCrossPromotionAtLocation(std::string_view name) {
    const CrossPromotionLocation* location = GetLocationSettings(name);
    return location && location->CanShow();
}

int64_t CrossPromotionManager::MaxWaitTime() {
    return WaitLimit::Get().seconds;
}

void CrossPromotionManager::HandleNewPlayer() {
    m_server.GetCrossPromotion(ALWAYS_REFRESH);
}

void CrossPromotionManager::HandleCrossPromotionResponse(const Response& handler) {
    // A location that the new answer leaves out stays in the map without ads, so CanShow turns
    // false for it.
    ClearLocationAds();
    std::vector<CrossPromotionLocation*> named;
    for (const std::string& id : handler->GetOrder()) {
        const auto ad = handler->GetHit<CrossPromotionAd>(id);
        const auto info = ad ? handler->GetHelperObject<CrossPromotionLocationInfo>(ad->locationId) : nullptr;
        if (!info) continue;
        CrossPromotionLocation& location = AddLocation(info->name, info, ad);
        // The count is 1 just after a location's first ad in this answer, so each location is
        // listed once.
        if (location.AdsCount() == 1) named.push_back(&location);
    }
    m_cache.Init();
    // Waits until all ads are in, because Init fingerprints the whole list and checks the index
    // against its length. The cache has to load its list first, as Init asks it for videos.
    for (CrossPromotionLocation* location : named) location->Init();
}

void CrossPromotionManager::ClearLocationAds() {
    for (auto& [name, location] : m_locationInfo) location.ClearAds();
}

CrossPromotionLocation& CrossPromotionManager::AddLocation(const std::string& name, CrossPromotionLocation::Info info,
                                                           CrossPromotionLocation::Ad ad) {
    const std::vector<CrossPromotionLocation::Ad> noAds;
    // Builds a location only for a new name; for a known one the new info is ignored.
    auto& location = m_locationInfo.try_emplace(name, name, std::move(info), noAds, m_cache).first->second;
    location.AddAd(std::move(ad));
    return location;
}

}  // namespace TQCrossPromotion::CrossPromotion
