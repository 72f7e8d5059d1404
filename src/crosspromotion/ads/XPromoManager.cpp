/*
 * Chooses one ad for each type, gets its files cached and prepares a display driver for it.
 * Settings and server answers fill the catalogue, SelectNextAd draws from it, and CacheAd requests
 * each stage with this object as the delegate. GetWebResourceCacheFinished then creates the driver
 * once the files are there, or AdLoadFailed drops the ad and draws another. For each type,
 * m_selectedAds and m_adDisplayers must change together, because a leftover in either one blocks
 * the next ad.
 */
#include "crosspromotion/ads/XPromoManager.h"

#include <algorithm>

#include "backend/client/Server.h"
#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "core/events/GameSettingsEvents.h"
#include "core/events/MediationEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "crosspromotion/display/DisplayDriverManager.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/Log.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/XPromoSettings.h"

namespace TQXPromo::XPromoAds {

using TQCore::Vodevudu;

constexpr auto FRAMEWORK_VERSION = "5.2.3";

XPromoManager::XPromoManager(Engine::Handle<TQServer::Server::Server> server) : m_server(std::move(server)) {
    const auto addRevenue = [this](const std::string&, const TQAds::Mediation::AdInfo& ad) {
        m_ltvSinceBoot += static_cast<float>(ad.revenue);
    };
    auto& mediation = TQAds::Mediation::MediationEvents::Get();
    mediation.Interstitial.RevenuePaid.Add(this, addRevenue);
    mediation.Rewarded.RevenuePaid.Add(this, addRevenue);
    mediation.Banner.RevenuePaid.Add(this, addRevenue);
    Settings::Blocks::GameSettingsEvents::Get().GameSettingsUpdated.Add(this, &XPromoManager::UpdateAdSettings);
}

void XPromoManager::UpdateAdSettings() {
    // The selection at the end works with whatever the catalogue holds by then; an answer that
    // comes later makes a selection of its own.
    TryToRequestAds();
    if (const auto settings = Settings::Document()->xPromoSettings) {
        XPromoAd::SetCampaignIndexResetTime(settings->testingAdsResetTime);
    }
    // Must come before the selection, which does nothing while the device counts as unsupported.
    // The rest time above also has to be set first, as the draw depends on it.
    CheckDeviceRequirements();
    SelectNextAds();
}

void XPromoManager::CheckDeviceRequirements() {
    // The limit is inclusive: a device with exactly the required megabytes is supported.
    m_isDeviceSupported =
        Engine::State<Platform::Device>().Facts().memoryMegabytes >= Settings::XPromo()->systemMemorySize;
}

void XPromoManager::TryToRequestAds() {
    if (!Settings::XPromo()->enableXPromo) return;
    if (m_server->GetAuthPlayer().HasPlayer()) return RequestXPromoFromServer();
    // Without a player the request waits until the server announces one.
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) { RequestXPromoFromServer(); });
}

void XPromoManager::RequestXPromoFromServer() {
    TQServer::Requests::XPromoServer(this).GetXPromo(FRAMEWORK_VERSION);
}

void XPromoManager::GetXPromoFromServerSuccess(const TQServer::Server::Response& handler) {
    XPromoCatalogue::Creatives creatives;
    for (int index = 0; index < handler->GetNumHits(); ++index) {
        // A hit that yields no creative is skipped and does not spoil the rest of the answer.
        if (auto creative = handler->GetHitFromIndex<XPromoCreative>(index)) creatives.push_back(std::move(creative));
    }
    CheckDeviceRequirements();
    if (InitializeXPromoAds(handler->GetHelperObject<XPromoStruct>().get(), creatives)) SelectNextAds();
}

bool XPromoManager::InitializeXPromoAds(const XPromoStruct* campaigns, const XPromoCatalogue::Creatives& creatives) {
    // Cleared first, so a rejected or empty answer leaves no old ads to draw. Ads already selected
    // live on through their shared pointers, and new ones get a turn only when that selection is
    // cleared.
    m_ads.Clear();
    if (!campaigns) return true;
    m_lifetimeLtv = campaigns->currentLtv;
    if (m_ads.Add(*campaigns, creatives)) return true;
    Platform::Log::Warning("The promotion ads were rejected: two creatives share an id");
    return false;
}

void XPromoManager::SelectNextAds() {
    for (const AdType type : AD_TYPES) SelectNextAd(type);
}

void XPromoManager::SelectNextAd(AdType type) {
    if (!m_isDeviceSupported || GetSelectedAd(type)) return;
    if (const AdPtr ad = m_ads.Draw(type)) {
        // Entered before caching starts, because a report that comes inside the call looks the ad
        // up here.
        m_selectedAds[type] = ad;
        CacheAd(ad);
    }
}

AdPtr XPromoManager::GetSelectedAd(AdType type) const {
    const auto selected = m_selectedAds.find(type);
    return selected == m_selectedAds.end() ? nullptr : selected->second;
}

// The caller must hold its own pointer to the ad: a failure reported inside the call takes it out
// of the catalogue and the selection while this loop still reads it.
void XPromoManager::CacheAd(const AdPtr& ad) {
    for (const XPromoCreative::Stage& stage : ad->Creative().stages) {
        // A report may come inside the call, and drop the ad.
        if (GetSelectedAd(ad->GetAdType()) != ad) return;
        Vodevudu::Core()->CacheResource(stage.url, ad->Creative().name, this);
    }
}

bool XPromoManager::IsAdCached(AdType type) const {
    const AdPtr ad = GetSelectedAd(type);
    const auto isCached = [](const auto& stage) { return Vodevudu::Core()->IsResourceCached(stage.url); };
    // The test for stages is needed because all_of is true for an empty list, which would make an
    // ad without files count as cached.
    return ad && !ad->Creative().stages.empty() && std::ranges::all_of(ad->Creative().stages, isCached);
}

// Stages report under the creative's name, so one ad gets several reports. With three new files,
// the first two reports stop at IsAdCached and the third creates the driver; if all were cached
// before, the first report does so and the others find the driver in place. The ad on display is
// left out, so a late failure cannot pull it away.
void XPromoManager::GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) {
    const auto selected = std::ranges::find_if(m_selectedAds, [&](const auto& selection) {
        return selection.second != m_displayedAd && selection.second->Creative().name == resourceId;
    });
    if (selected == m_selectedAds.end()) return;
    // A copy and not a reference, since AdLoadFailed erases the selection while it still uses the
    // ad.
    const auto [type, ad] = *selected;
    if (!succeeded) return AdLoadFailed(ad);
    if (!IsAdCached(type) || m_adDisplayers.contains(type)) return;

    const auto driver = std::make_shared<UI::DisplayDriverManager>();
    // Stored before the driver is initialised, so that a failure reported inside that call finds
    // it here and removes it. The local pointer keeps it alive until the call returns.
    m_adDisplayers[type] = driver;
    driver->InitializeCrossPromo(ad, [this](const AdPtr& failed) { AdLoadFailed(failed); });
}

// The order matters. The ad leaves the catalogue so that it cannot be drawn again, and the driver
// and the selection go because either would block the successor. Caching the next ad may fail
// inside the call and lead back here, but each round removes an ad, so this comes to an end.
void XPromoManager::AdLoadFailed(const AdPtr& ad) {
    const AdType type = ad->GetAdType();
    m_ads.Remove(ad);
    m_adDisplayers.erase(type);
    ClearPreviousAd(type);
    SelectNextAd(type);
}

void XPromoManager::ClearPreviousAd(AdType type) {
    // Asked while the selection is still in place, before it is extracted below.
    if (IsDisplaying(type)) m_displayedAd = nullptr;
    m_displayingAdIDs.erase(type);
    // Moves the ad on to its next entry whatever ended the selection, a failed load or a forced
    // change included. For a testing ad this also starts the rest of the entry and saves it.
    // Without a selection nothing happens.
    if (const auto selection = m_selectedAds.extract(type)) selection.mapped()->CampaignDisplayed();
}

bool XPromoManager::IsAdReady(AdType type) const {
    const auto driver = m_adDisplayers.find(type);
    // The files are checked again on each call, as one may have vanished since the driver was
    // made.
    return driver != m_adDisplayers.end() && driver->second->IsReady() && IsAdCached(type) && m_isDeviceSupported;
}

void XPromoManager::ForceAdSelection(std::string_view campaignID) {
    const AdPtr ad = m_ads.Find(campaignID);
    // An unknown or used-up campaign changes nothing, and neither does one that is already
    // selected, which would otherwise lose its turn.
    if (!ad || ad == GetSelectedAd(ad->GetAdType())) return;
    ClearPreviousAd(ad->GetAdType());
    // If the old driver stayed, GetWebResourceCacheFinished would take it for the new ad's and
    // create none.
    m_adDisplayers.erase(ad->GetAdType());
    m_selectedAds[ad->GetAdType()] = ad;
    CacheAd(ad);
}

Platform::JsonTable XPromoManager::GenerateHashTable() {
    using Platform::JsonTable;
    JsonTable selected;
    for (const AdType type : AD_TYPES) {
        if (const AdPtr ad = GetSelectedAd(type)) {
            selected.Set(fmt::format("{} - {}", NameOf(type), ad->Creative().name), ad->GenerateHashTable());
        } else {
            selected.Set(std::string(NameOf(type)), "none");
        }
    }
    return {
        {"ads priority list", m_ads.GenerateHashTable()},
        {"selected ads", selected},
        {"ltv", JsonTable{{"lifetime", m_lifetimeLtv}, {"since boost", m_ltvSinceBoot}, {"total", GetCurrentLtv()}}},
        {"playCount", JsonTable{{"play Count", GetImpressionsCount()}}}};
}

}  // namespace TQXPromo::XPromoAds
