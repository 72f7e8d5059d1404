/*
 * Turns the game's wish for a banner into calls on the provider, and follows the events that come
 * back. A change of that wish, the end of a reload wait and a dismissed banner all go through
 * LoadBanner, which waits, destroys or loads. A failed load starts a longer wait instead, whose
 * routine ends in LoadBanner again. Initialise has to come first, since LoadBanner does nothing
 * without a provider.
 */
#include "ads/systems/AdSystemBanners.h"

#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderEvents.h"
#include "core/analytics/events/AdSchemas.h"
#include "core/scene/CoroutineHelper.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"

namespace TQAds::Ads {

void AdSystemBanners::Initialise(AdsProviderBase* provider, std::shared_ptr<PromotionAds> xPromoManager) {
    AdSystemBase::Initialise(provider, std::move(xPromoManager));
    using enum AdInteraction;
    auto& events = AdsProviderEvents::Get();
    events.OnBannerAdLoadedEvent.Add(this, &AdSystemBanners::ProviderAdLoadedEvent);
    events.OnBannerAdLoadFailedEvent.Add(this, &AdSystemBanners::ProviderAdLoadFailedEvent);
    events.OnBannerAdClickedEvent.Add(this, [this] { SendDedezoAdEvent(CLICKED, Source::Provider); });
    events.OnBannerAdScreenPresentedEvent.Add(this, [this] { SendDedezoAdEvent(SHOWN, Source::Provider); });
    events.OnBannerAdScreenDismissedEvent.Add(this, &AdSystemBanners::ProviderAdScreenDismissedEvent);
}

void AdSystemBanners::EnableBannerAds(bool enabled) {
    if (std::exchange(m_bannerAdsEnabled, enabled) != enabled) LoadBanner();
}

void AdSystemBanners::LoadBanner() {
    if (!m_adsProvider) return;
    if (m_firstTimeBannerInit) return StartReloadWait();
    if (!m_bannerAdsEnabled) return DestroyBanner();
    // The flag is set before the request, so repeated calls do not load twice. Failure, dismissal
    // and DestroyBanner clear it, and without that no later call would load again.
    if (!std::exchange(m_bannerLoadingOrShowing, true)) m_adsProvider->LoadBanner();
}

void AdSystemBanners::DestroyBanner() {
    if (m_adsProvider) m_adsProvider->DestroyBanner();
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::SetBannerSize(BannerSize size) {
    if (m_adsProvider) m_adsProvider->SetBannerSize(size);
}

void AdSystemBanners::SetBannerPosition(BannerPosition position) {
    if (m_adsProvider) m_adsProvider->SetBannerPosition(position);
}

void AdSystemBanners::SetBannerBackgroundColor(Engine::Color color) {
    if (m_adsProvider) m_adsProvider->SetBannerBackgroundColor(color);
}

std::vector<std::string> AdSystemBanners::GetWaterfallFromAdsPlacementProvider(const Waterfalls& block) const {
    return block.banner;
}

void AdSystemBanners::DealProviderAd() {
    // The base calls this only when it was given a provider, so there is no check here.
    m_adsProvider->DealBanners();
}

AdSystemBase::AdSchema AdSystemBanners::GetNewAdSchema(Source source) const {
    return TQAnalytics::Analytics::AdBannerSchema(GetMediatorName(source));
}

Engine::Routine AdSystemBanners::WaitLoadBanner(Engine::Handle<AdSystemBanners> self) {
    co_await Engine::WaitForSeconds(self->m_adReloadTime);
    while (IsAdShowing()) co_await Engine::NextFrame();
    // The system may be gone after the waits. IsAdShowing is static, so the loop above does not
    // need it.
    if (!self) co_return;
    // Cleared before LoadBanner, which would otherwise only start another wait.
    self->m_firstTimeBannerInit = false;
    // Doubled before the load, because a load that fails at once starts its wait from this value:
    // 5 seconds, then 10, then 20, until a loaded banner sets it back to 5.
    self->m_adReloadTime *= 2;
    self->LoadBanner();
}

void AdSystemBanners::StartReloadWait() {
    m_reloadWait = TQCore::Utils::CoroutineHelper::Run(WaitLoadBanner(this));
}

void AdSystemBanners::ProviderAdLoadedEvent() {
    m_adReloadTime = AD_RELOAD_WAIT_TIME;
    // A load may complete after banners were turned off, and its banner has to go.
    if (!m_bannerAdsEnabled) DestroyBanner();
}

void AdSystemBanners::ProviderAdLoadFailedEvent(const std::string&) {
    m_bannerLoadingOrShowing = false;
    m_reloadWait.Stop();
    StartReloadWait();
}

void AdSystemBanners::ProviderAdScreenDismissedEvent() {
    SendDedezoAdEvent(AdInteraction::CLOSED, Source::Provider);
    m_bannerLoadingOrShowing = false;
    LoadBanner();
}

}  // namespace TQAds::Ads
