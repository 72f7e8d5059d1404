/*
 * Carries a rewarded video request to the screen and reports its outcome through one callback.
 * ShowRewardAd stores the location and callback, puts up the blocker if settings and delegate
 * allow it, and enters the shared contest. Rewarded, skipped and failed events then end the
 * request through CallRewardCallback, which also removes the blocker. A failure may leave the
 * request open while the blocker is unfinished, and RetryRewardVideo can then show the provider's
 * ad for the same location.
 */
#include "ads/systems/AdSystemRewardVideos.h"

#include <fmt/format.h>

#include "ads/AdsWatchedTracker.h"
#include "ads/providers/AdsProviderEvents.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/events/AdEvents.h"
#include "core/events/XPromoEvents.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"
#include "settings/blocks/ads/AdSettings.h"

namespace TQAds::Ads {
namespace {

void AnnounceShown(const std::string& location) {
    AdEvents::SendRewardAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
}

}  // namespace

std::string AdSystemRewardVideos::AdPlacement::ToString() const {
    return fmt::format("{} : {} : {}", PlacementName, RewardName, RewardAmount);
}

AdSystemRewardVideos::AdSystemRewardVideos()
    : AdSystemFullScreen({
          .systemName = "Reward Videos",
          .nameInRejections = "Rewarded Ad",
          .nameInNoFills = AD_UNIT_TYPE_REWARD,
          .xPromoIdPrefix = "XPromoRV",
          .isXPromoAvailable = &PromotionAds::IsRewardAdAvailable,
          .doesXPromoOutbid = &PromotionAds::CanDisplayRewardAd,
          .mayXPromoFillIn = &PromotionAds::IsRewardNoFillAllowed,
          .showXPromo = &PromotionAds::ShowRewardAd,
          .displayingXPromoId = &PromotionAds::GetDisplayingRewardAdId,
          .showProviderAd = &AdsProviderBase::ShowRewardedVideo,
          .pendingImpression = &AdsProviderBase::PendingRVImpressionData,
      }) {}

void AdSystemRewardVideos::Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager,
                                      IDelegate* del) {
    AdSystemBase::Initialise(provider, std::move(xPromoManager));
    m_delegate = del;

    using enum Source;
    auto& paid = AdsProviderEvents::Get();
    // Only the provider's loads are followed, as a retry shows nothing but the provider's ad.
    paid.OnRewardedVideoAdLoadedEvent.Add(this, &AdSystemRewardVideos::AdLoadedEvent);
    paid.OnRewardedVideoAdStartedEvent.Add(this, [this] { AdStartedEvent(Provider); });
    paid.OnRewardedVideoAdShowFailedEvent.Add(this, [this](int code, auto&&) { AdShowFailedEvent(Provider, code); });
    paid.OnRewardedVideoAdClickedEvent.Add(this, [this] { SendDedezoAdEvent(AdInteraction::CLICKED, Provider); });
    paid.OnRewardedVideoAdRewardedEvent.Add(this, [this] { AdRewardedEvent(Provider); });
    paid.OnRewardedVideoAdSkippedEvent.Add(this, [this] { AdSkippedEvent(Provider); });

    auto& own = TQXPromo::Events::XPromoEvents::Get();
    own.OnRewardAdStartedEvent.Add(this, [this] { AdStartedEvent(XPromo); });
    own.OnRewardAdShowFailedEvent.Add(this, [this](int code, auto&&) { AdShowFailedEvent(XPromo, code); });
    own.OnRewardAdClickedEvent.Add(this, [this] { SendDedezoAdEvent(AdInteraction::CLICKED, XPromo); });
    own.OnRewardAdRewardedEvent.Add(this, [this] { AdRewardedEvent(XPromo); });
    own.OnRewardAdSkippedEvent.Add(this, [this] { AdSkippedEvent(XPromo); });
}

// Unlike CanShowInterstitial, this counts a promotion as enough.
bool AdSystemRewardVideos::CanShowRewardAd(const std::string& location) const {
    return IsProviderAdReady(location) || IsXPromoAdAvailable();
}

void AdSystemRewardVideos::ShowRewardAd(std::string location, RewardCallback onFinish) {
    // Set before the contest, which asks the provider about this location. There is no pacing
    // check for rewarded videos.
    m_currentAdLocation = std::move(location);
    m_adCallback = std::move(onFinish);
    // Put up before the contest, so that a video which starts at once can take it down again.
    ShowBlocker();
    // Only the blocker tries again.
    if (!TryShowAnyAd() && !m_rewardAdBlocker) CallRewardCallback(VideoResult::Failed);
}

void AdSystemRewardVideos::RetryRewardVideo() {
    // Goes straight to the provider, with no contest and no readiness check, so a failure comes
    // back as an event. The empty action means that this path sends no shown event of its own. The
    // location is the one left by the last ShowRewardAd.
    if (m_adsProvider && !CurrentLocation().empty()) ShowProviderAd({});
}

std::vector<std::string> AdSystemRewardVideos::GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const {
    return block.reward;
}

AdSystemBase::AdSchema AdSystemRewardVideos::GetNewAdSchema(Source source) const {
    return TQAnalytics::Analytics::AdRewardSchema(GetMediatorName(source), m_currentAdLocation);
}

bool AdSystemRewardVideos::IsProviderAdReady(const std::string& location) const {
    return m_adsProvider && m_adsProvider->IsRewardedVideoAvailable(location);
}

void AdSystemRewardVideos::ShowBlocker() {
    // A blocker from an earlier request goes first. The early return below then leaves none, and
    // ShowRewardAd fails at once if nothing can be shown.
    RemoveBlocker();
    const auto settings = Settings::Ads()->rewardAdBlockerSettings;
    if (!settings || !settings->enabled || !m_delegate || !m_delegate->GetRewardAdBlocker()) return;
    m_rewardAdBlocker = RewardAdBlocker::ShowPopup<RewardAdBlocker>(
        m_delegate->GetRewardAdBlocker(), Engine::Bind(this, &AdSystemRewardVideos::KillRewardAdBlocker));
    // ShowPopup may give nothing, and the request then goes on without a blocker.
    if (m_rewardAdBlocker) m_rewardAdBlocker->Init(this);
}

void AdSystemRewardVideos::RemoveBlocker() {
    // The member is emptied before Remove runs, so a call that leads back here does not remove the
    // blocker twice.
    if (const auto blocker = std::exchange(m_rewardAdBlocker, nullptr)) blocker->Remove();
}

void AdSystemRewardVideos::CallRewardCallback(VideoResult result) {
    // A blocker that outlived its request would go on to show a video that pays nobody.
    RemoveBlocker();
    Engine::Guarded("rewarded ad callback", [&] { Engine::CallOnce(m_adCallback, result); });
}

void AdSystemRewardVideos::FailRequest(VideoResult result) {
    CallRewardCallback(result);
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemRewardVideos::AdLoadedEvent() {
    if (m_rewardAdBlocker) m_rewardAdBlocker->AdLoaded();
    // Tested again because AdLoaded may have led to the blocker's removal, for instance through a
    // retry that started at once.
    if (m_rewardAdBlocker && m_rewardAdBlocker->IsFinished()) KillRewardAdBlocker();
}

void AdSystemRewardVideos::AdStartedEvent(Source source) {
    // A simulated promotion never covers the screen, so it must neither set the shared mark nor
    // take the blocker down.
    if (IsSimulated(source)) return;
    OnAdStarted();
    RemoveBlocker();
}

void AdSystemRewardVideos::AdSkippedEvent(Source source) {
    SendDedezoAdEvent(AdInteraction::SKIPPED, source);
    if (IsSimulated(source)) return;
    // Copied before the callback, which may request another video and so replace the location. A
    // skipped video is still announced as shown, under its own location.
    const std::string location = CurrentLocation();
    CallRewardCallback(VideoResult::Skipped);
    OnAdFinished();
    AnnounceShown(location);
}

void AdSystemRewardVideos::AdRewardedEvent(Source source) {
    SendDedezoAdEvent(AdInteraction::REWARDED, source);
    if (IsSimulated(source)) return;
    // Promotions do not count towards the tracker.
    if (source == Source::Provider) AdsWatchedTracker::AdWatchedEvent();
    try {
        // Announced ahead of the callback, so the location is still that of this video.
        AnnounceShown(CurrentLocation());
    } catch (const std::exception&) {
        // No listener's failure may cost the player the reward.
    }
    CallRewardCallback(VideoResult::Finished);
    OnAdFinished();
}

void AdSystemRewardVideos::AdShowFailedEvent(Source source, int errorCode) {
    // A simulated failure is recorded too, but goes no further and leaves the request alone.
    SendDedezoAdEvent(AdInteraction::FAILED, source);
    if (IsSimulated(source)) return;
    // Without internet the blocker is not consulted: the request ends now, and the callback learns
    // the reason.
    if (errorCode == ERROR_CODE_NO_INTERNET) return FailRequest(VideoResult::FailedNoInternet);
    // A copy of the handle, because AdShowFailed may lead to the member being emptied, and the
    // blocker is asked again below.
    if (const auto blocker = m_rewardAdBlocker) {
        blocker->AdShowFailed();
        // An unfinished blocker keeps the request open: the callback stays stored and no failure
        // is announced. Once it is finished, or when there is none, the request fails below.
        if (!blocker->IsFinished()) return;
    }
    FailRequest(VideoResult::Failed);
}

}  // namespace TQAds::Ads
