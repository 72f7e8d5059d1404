/*
 * Takes an interstitial request from the pacing check to the show, and runs its callback on
 * whichever path ends it. TryToShowInterstitial stores the callback, checks, and enters the shared
 * contest; events from the provider and from promotions then carry the request on. The endings
 * meet in CallInterstitialCallback, which empties m_adCallback and clears the pop-up. While
 * m_showConsecutiveAd is set, the pop-up stays open and a finished ad asks for a second one.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/AdsWatchedTracker.h"
#include "ads/providers/AdsProviderEvents.h"
#include "ads/systems/ClearInterstitialPopUp.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/events/AdEvents.h"
#include "core/events/XPromoEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/scene/CoroutineHelper.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"
#include "settings/blocks/ads/AdSettings.h"

namespace TQAds::Ads {
namespace {

// The top of the draw that a rule's probability is held against. With an even draw, a probability
// of 0.45 passes about half the time, and one above 0.9 always passes.
constexpr float HIGHEST_CONSECUTIVE_AD_DRAW = 0.9f;

void CountInterstitialWatched() {
    constexpr auto KEY = TQCore::SaveData::BucketUseStats::INTERSTITIALS_WATCHED;
    TQCore::CoreAccess& core = *TQCore::Vodevudu::Core();
    // A save without this key counts as 0, so the first ad stores 1.
    core.SetInt(KEY, core.GetInt(KEY, 0) + 1);
}

}  // namespace

// Format takes its pointer types from the rewarded video functions, so each interstitial function
// named here must have the same signature as its rewarded counterpart.
AdSystemInterstitials::AdSystemInterstitials()
    : AdSystemFullScreen({
          .systemName = "Interstitials",
          .nameInRejections = "Fullscreen",
          .nameInNoFills = AD_UNIT_TYPE_INTERSTITIAL,
          .xPromoIdPrefix = "XPromoInt",
          .isXPromoAvailable = &PromotionAds::IsInterstitialAdAvailable,
          .doesXPromoOutbid = &PromotionAds::CanDisplayInterstitialAd,
          .mayXPromoFillIn = &PromotionAds::IsInterstitialNoFillAllowed,
          .showXPromo = &PromotionAds::ShowInterstitialAd,
          .displayingXPromoId = &PromotionAds::GetDisplayingInterstitialAdId,
          .showProviderAd = &AdsProviderBase::ShowInterstitial,
          .pendingImpression = &AdsProviderBase::PendingIntImpressionData,
      }) {}

void AdSystemInterstitials::Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager,
                                       IDelegate* del) {
    AdSystemBase::Initialise(provider, std::move(xPromoManager));
    m_delegate = del;

    using enum Source;
    auto& paid = AdsProviderEvents::Get();
    // A failed load ends the request in progress. With no callback stored, this only clears the
    // pop-up and its wait.
    paid.OnInterstitialAdLoadFailedEvent.Add(this, [this](auto&&) { CallInterstitialCallback(); });
    paid.OnInterstitialAdStartedEvent.Add(this, [this] { AdStartedEvent(Provider); });
    paid.OnInterstitialAdShowFailedEvent.Add(this, [this](auto&&) { AdShowFailEvent(Provider); });
    paid.OnInterstitialAdClickedEvent.Add(this, [this] { SendDedezoAdEvent(AdInteraction::CLICKED, Provider); });
    paid.OnInterstitialAdFinishedEvent.Add(this, [this](auto&&) { AdFinishedEvent(Provider); });

    auto& own = TQXPromo::Events::XPromoEvents::Get();
    own.OnInterstitialAdStartedEvent.Add(this, [this] { AdStartedEvent(XPromo); });
    own.OnInterstitialAdShowFailedEvent.Add(this, [this](auto&&) { AdShowFailEvent(XPromo); });
    own.OnInterstitialAdClickedEvent.Add(this, [this] { SendDedezoAdEvent(AdInteraction::CLICKED, XPromo); });
    own.OnInterstitialAdFinishedEvent.Add(this, [this] { AdFinishedEvent(XPromo); });
}

bool AdSystemInterstitials::CanShowInterstitial(const std::string& location) const {
    return m_adsCheckCanShow.CanShowInterstitialAtLocation(location, m_showConsecutiveAd) && CanProviderServe(location);
}

void AdSystemInterstitials::TryToShowInterstitial(std::string location, Engine::Action onFinish) {
    // Stored before the checks, because Reject runs it.
    m_adCallback = std::move(onFinish);
    m_interstitialClearPopUpCoroutine.Stop();
    // Worked out before location is moved from. The pacing verdict is still judged first, so a
    // request that fails on both counts reports the pacing cause.
    const bool anyAdReady = CanProviderServe(location) || IsXPromoAdAvailable();
    const auto verdict = m_adsCheckCanShow.CanShowInterstitialAtLocation(location, m_showConsecutiveAd);
    if (!verdict) return Reject(verdict.rejectionCause);
    m_currentAdLocation = std::move(location);
    if (!anyAdReady) return Reject("PROVIDER_NOT_READY");

    CheckProbabilityForConsecutiveAd();
    // Started before the contest, so that an ad which starts or fails at once finds the wait and
    // stops it. Started afterwards, the pop-up could come up over the ad. A request without a
    // callback gets no pop-up.
    if (m_adCallback) StartClearPopUpWait();
    if (TryShowAnyAd()) return;

    m_showConsecutiveAd = false;
    // Closing the clear pop-up ends the request. Without one, nothing might.
    if (!m_interstitialClearPopUpCoroutine.IsRunning()) CallInterstitialCallback();
}

int AdSystemInterstitials::GetWaterfallIndex() const {
    return m_adsProvider ? m_adsProvider->GetWaterfallIndex() : 0;
}

std::vector<std::string> AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const {
    return block.interstitial;
}

AdSystemBase::AdSchema AdSystemInterstitials::GetNewAdSchema(Source source) const {
    return TQAnalytics::Analytics::AdInterstitialSchema(GetMediatorName(source), m_currentAdLocation);
}

bool AdSystemInterstitials::IsProviderAdReady(const std::string&) const {
    return m_adsProvider && m_adsProvider->IsInterstitialReady();
}

bool AdSystemInterstitials::CanProviderServe(const std::string& location) const {
    // An empty location has no placement to be capped. The readiness check comes first because it
    // also proves that there is a provider.
    return IsProviderAdReady(location) && (location.empty() || !m_adsProvider->IsInterstitialPlacementCapped(location));
}

void AdSystemInterstitials::CheckProbabilityForConsecutiveAd() {
    const auto settings = Settings::Ads();
    // A flag that is already set is kept without a new draw. That is the case while the second ad
    // of a pair is being requested.
    if (!settings->enableDoubleIntSystem || m_showConsecutiveAd) return;
    const float draw = Engine::Random::Range(0.0f, HIGHEST_CONSECUTIVE_AD_DRAW);
    // A rule applies when its text contains the current location, so a rule for shop_exit covers
    // shop. The first match decides, and an empty location matches the first rule.
    const auto rule = std::ranges::find_if(settings->interstitialLocationSettings, [this](const auto& candidate) {
        return candidate.location.find(CurrentLocation()) != std::string::npos;
    });
    m_showConsecutiveAd = rule != settings->interstitialLocationSettings.end() && draw < rule->probability;
}

void AdSystemInterstitials::Reject(const std::string& cause) {
    ReportRejection(cause);
    CallInterstitialCallback();
}

void AdSystemInterstitials::CallInterstitialCallback() {
    // Taken first, as closing the pop-up leads back here.
    const Engine::Action callback = std::exchange(m_adCallback, nullptr);
    // Cleared before the callback runs, since the callback may request another interstitial, whose
    // new wait would be stopped by a later clean-up.
    ClearInterstitialClearPopUp();
    if (callback) Engine::Guarded("interstitial callback", callback);
}

void AdSystemInterstitials::StartClearPopUpWait() {
    const Engine::Template popUp = m_delegate ? m_delegate->GetInterstitialClearPrefab() : Engine::Template();
    if (!popUp) return;
    const auto show = [this, popUp] {
        m_clearInterstitialPopUp = ClearInterstitialPopUp::ShowPopup<ClearInterstitialPopUp>(
            popUp, Engine::Bind(this, &AdSystemInterstitials::CallInterstitialCallback));
        // With no pop-up there is no closing to end the request, so it ends here.
        if (!m_clearInterstitialPopUp) CallInterstitialCallback();
    };
    m_interstitialClearPopUpCoroutine = TQCore::Utils::CoroutineHelper::Run(
        Engine::After(Engine::WaitForSeconds(INTERSTITIAL_CLEAR_POP_UP_WAIT_TIME), Engine::Bind(this, show)));
}

void AdSystemInterstitials::ClearInterstitialClearPopUp() {
    std::exchange(m_interstitialClearPopUpCoroutine, {}).Stop();
    // Between two ads in a row the pop-up stays up to cover the gap. The wait above is stopped
    // either way.
    if (!m_clearInterstitialPopUp || m_showConsecutiveAd) return;
    // Emptied before closing, because closing calls back into this method, which then finds no
    // pop-up and returns.
    m_clearInterstitialPopUp = nullptr;
    ClearInterstitialPopUp::ClosePopUp();
}

void AdSystemInterstitials::AdStartedEvent(Source source) {
    if (IsSimulated(source)) return;
    OnAdStarted();
    ClearInterstitialClearPopUp();
}

void AdSystemInterstitials::AdShowFailEvent(Source source) {
    if (IsSimulated(source)) return;
    // Cleared first, or the callback step below would leave the pop-up open.
    m_showConsecutiveAd = false;
    CallInterstitialCallback();
    OnAdFinished();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::AdFinishedEvent(Source source) {
    // Sent ahead of the simulation check, so a simulated promotion is still recorded as closed,
    // but nothing below happens for it.
    SendDedezoAdEvent(AdInteraction::CLOSED, source);
    if (IsSimulated(source)) return;
    if (source == Source::Provider) AdsWatchedTracker::AdWatchedEvent();
    CountInterstitialWatched();
    // Comes before the second request, whose own start would otherwise be wiped from the shared
    // mark.
    OnAdFinished();
    // A copy, so both events name the ad that closed even if a listener requests another.
    const std::string location = CurrentLocation();
    AdEvents::SendInterstitialAdShownEvent(location);
    AdEvents::SendAdShownEvent(location);
    if (m_showConsecutiveAd) {
        // The callback is copied in, with the flag still set so that no new draw is made. If the
        // request is rejected, the callback runs there and the call at the end finds none.
        TryToShowInterstitial(location, m_adCallback);
        // Lets the call below close the pop-up, and keeps the second ad from asking for a third.
        m_showConsecutiveAd = false;
    }
    CallInterstitialCallback();
}

}  // namespace TQAds::Ads
