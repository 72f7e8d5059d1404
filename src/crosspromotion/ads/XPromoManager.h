#pragma once

#include <map>

#include "ads/PromotionAds.h"
#include "backend/requests/xpromo/XPromoServer.h"
#include "core/web/IWebResourceDelegate.h"
#include "crosspromotion/ads/XPromoCatalogue.h"

namespace TQServer::Server {
class Server;
}
namespace TQXPromo::UI {
class DisplayDriverManager;
}

namespace TQXPromo::XPromoAds {

/// Runs the full-screen promotions for our other games. For each ad type it keeps one ad selected and downloaded, lets
/// it bid against the paid ad, shows it, and selects the next. It asks the backend anew whenever the settings arrive.
class XPromoManager final : public Engine::Tracked,
                            public TQAds::Ads::PromotionAds,
                            public TQCore::WebResources::IDelegate,
                            public TQServer::Requests::XPromoServer::IDelegate {
public:
    /// The codes of a failed show.
    enum class ShowError { DisplayFailed, NotReady, NoFillNotAllowed };

    explicit XPromoManager(Engine::Handle<TQServer::Server::Server> server);

    bool IsInterstitialAdAvailable() override { return IsAdReady(AdType::INTERSTITIAL); }
    bool IsRewardAdAvailable() override { return IsAdReady(AdType::REWARD); }
    bool CanDisplayInterstitialAd(const TQAds::Ads::AdsProviderBase* provider) override;
    bool CanDisplayRewardAd(const TQAds::Ads::AdsProviderBase* provider) override;
    bool IsInterstitialNoFillAllowed() override { return IsNoFillAllowed(AdType::INTERSTITIAL); }
    bool IsRewardNoFillAllowed() override { return IsNoFillAllowed(AdType::REWARD); }
    void ShowInterstitialAd(const std::string& adUniqueId, bool providerNoFill,
                            const Engine::Action& adShowCalledCallback) override;
    void ShowRewardAd(const std::string& adUniqueId, bool providerNoFill,
                      const Engine::Action& adShowCalledCallback) override;
    std::string GetDisplayingInterstitialAdId() override { return m_displayingAdIDs[AdType::INTERSTITIAL]; }
    std::string GetDisplayingRewardAdId() override { return m_displayingAdIDs[AdType::REWARD]; }
    bool SimulationMode() override;
    int GetImpressionsCount() override;

    /// Null when there is none.
    AdPtr GetSelectedAd(AdType type) const;
    bool IsAdReady(AdType type) const;
    /// Whether the selected ad beats a paid one that would earn `providerBid`; a negative bid is unknown, and wins.
    bool CanDisplayAd(AdType type, double providerBid) const;
    /// What paid ads have earned from this player.
    float GetCurrentLtv() const { return m_lifetimeLtv + m_ltvSinceBoot; }

    /// For debugging.
    Platform::JsonTable GenerateHashTable();
    void ForceAdSelection(std::string_view campaignID);

private:
    using Driver = std::shared_ptr<UI::DisplayDriverManager>;

    // XPromoManager.cpp: from the query to an ad that is ready.
    void UpdateAdSettings();
    void CheckDeviceRequirements();
    void TryToRequestAds();
    void RequestXPromoFromServer();
    void GetXPromoFromServerSuccess(const TQServer::Server::Response& handler) override;
    void GetXPromoCacheFromServer(const TQServer::Server::Response&) override {}
    void GetXPromoFromServerFail() override {}
    bool InitializeXPromoAds(const XPromoStruct* campaigns, const XPromoCatalogue::Creatives& creatives);
    void SelectNextAds();
    void SelectNextAd(AdType type);
    void CacheAd(const AdPtr& ad);
    bool IsAdCached(AdType type) const;
    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override;
    void AdLoadFailed(const AdPtr& ad);
    void ClearPreviousAd(AdType type);

    // XPromoManagerShow.cpp: the bid and the show.
    static bool IsNoFillAllowed(AdType type);
    static bool IsOnlyNoFillAllowed();
    void ShowFullScreenAd(AdType type, const std::string& adUniqueId, bool providerNoFill,
                          const Engine::Action& adShowCalledCallback);
    void SendImpression(const XPromoAd& ad, const std::string& adUniqueId, bool providerNoFill);
    void AdDisplayFinished();
    void AdDisplayFailed();
    void AdDisplaySkipped();
    void AdDisplayClicked();
    void EndDisplay(AdType type);
    bool IsDisplaying(AdType type) const { return m_displayedAd && m_displayedAd->GetAdType() == type; }

    Engine::Handle<TQServer::Server::Server> m_server;
    XPromoCatalogue m_ads;
    std::map<AdType, AdPtr> m_selectedAds;
    /// Those that are ready, and those on screen.
    std::map<AdType, Driver> m_adDisplayers;
    std::map<AdType, Driver> m_runningDisplayers;
    std::map<AdType, std::string> m_displayingAdIDs;
    AdPtr m_displayedAd;
    bool m_isDeviceSupported = true;
    float m_lifetimeLtv = 0;
    float m_ltvSinceBoot = 0;
};

}  // namespace TQXPromo::XPromoAds
