/*
 * Connects the game's requests for ads to three ad systems, and those systems to the providers
 * that serve them. Initialise walks each system's waterfall, creates a provider the first time its
 * name is chosen, and hands it to the system. From then on the component's enabling, disabling and
 * updates, along with pauses and consent, are passed on to every provider in the list. The rest of
 * the game reaches the manager through the access object that CreateAccess returns.
 */
#include "ads/AdsManager.h"

#include "ads/providers/AdsProviderChecker.h"
#include "ads/providers/AdsProviderMAX.h"
#include "core/events/GDPREvents.h"

namespace TQAds::Ads {
namespace {

// Each call that needs the manager tests the handle first. When it is null, questions answer false
// and requests do nothing, which means that a finish callback passed in is not run either.
class ManagerAccess final : public TQCore::AdsAccess {
public:
    explicit ManagerAccess(AdsManager& manager) : m_manager(&manager) {}

    bool CanShowInterstitialAd(const std::string& location) override {
        return m_manager && m_manager->CanShowInterstitial(location);
    }
    void ShowInterstitialAd(const std::string& location, Engine::Action interstitialFinished) override {
        if (m_manager) m_manager->TryToShowInterstitial(location, std::move(interstitialFinished));
    }
    bool CanShowRewardAd(const std::string& location) override {
        return m_manager && m_manager->CanShowRewardAd(location);
    }
    void ShowRewardAd(const std::string& location, RewardCallback rewardAdFinished) override {
        if (m_manager) m_manager->ShowRewardAdAd(location, std::move(rewardAdFinished));
    }
    // Asks the ad systems' common base directly, so it needs no manager.
    bool IsAdShowing() const override { return AdSystemBase::IsAdShowing(); }

    void SetBannerAdsEnabled(bool enabled) override {
        if (m_manager) m_manager->EnableBannerAds(enabled);
    }
    void SetBannerSizeToRegular() override {
        if (m_manager) m_manager->SetBannerSizeToRegular();
    }
    void SetBannerSizeToRectangular() override {
        if (m_manager) m_manager->SetBannerSizeToRectangular();
    }
    void SetBannerBackgroundColor(Engine::Color color) override {
        if (m_manager) m_manager->SetBannerBackgroundColor(color);
    }

private:
    Engine::Handle<AdsManager> m_manager;
};

}  // namespace

void AdsManager::Initialise(AdSystemRewardVideos::IDelegate* rvDel, AdSystemInterstitials::IDelegate* intDel,
                            const std::shared_ptr<PromotionAds>& xPromoManager) {
    // The provider is found, and on first use created and initialised, before the system's own
    // Initialise runs. It may be null.
    m_intsSystem.Initialise(GetAdSystemProvider(m_intsSystem), xPromoManager, intDel);
    m_rvsSystem.Initialise(GetAdSystemProvider(m_rvsSystem), xPromoManager, rvDel);
    m_bannersSystem.Initialise(GetAdSystemProvider(m_bannersSystem), xPromoManager);
    TQGDPR::GDPR::GDPREvents::Get().GDPRCanTrackEvent.Add(this, &AdsManager::SetConsent);
}

void AdsManager::CoreInitialisationCompleted() {
    m_intsSystem.CoreInitialisationCompleted();
    m_rvsSystem.CoreInitialisationCompleted();
    m_bannersSystem.CoreInitialisationCompleted();
}

void AdsManager::DoOnApplicationPause(bool isPaused) {
    for (const auto& provider : m_providers) provider->DoOnApplicationPause(isPaused);
}

void AdsManager::SetConsent(bool canTrack) {
    for (const auto& provider : m_providers) {
        // Caught for each provider in turn, so that one failure does not end the loop.
        try {
            provider->SetConsent(canTrack);
        } catch (const std::exception&) {
            // The others must still hear of it.
        }
    }
}

std::shared_ptr<TQCore::AdsAccess> AdsManager::CreateAccess() {
    return std::make_shared<ManagerAccess>(*this);
}

void AdsManager::TryToShowInterstitial(const std::string& location, Engine::Action onFinish) {
    m_intsSystem.TryToShowInterstitial(location, std::move(onFinish));
}

void AdsManager::ShowRewardAdAd(const std::string& location, AdSystemRewardVideos::RewardCallback onFinish) {
    m_rvsSystem.ShowRewardAd(location, std::move(onFinish));
}

void AdsManager::OnEnabled() {
    // Before Initialise has chosen a provider the list is empty, and this does nothing.
    for (const auto& provider : m_providers) provider->DoOnEnable();
}

void AdsManager::OnDisabled() {
    for (const auto& provider : m_providers) provider->DoOnDisable();
}

void AdsManager::Update() {
    for (const auto& provider : m_providers) provider->DoUpdate(Engine::Time::UnscaledDeltaTime());
}

AdsProviderBase* AdsManager::GetAdSystemProvider(const AdSystemBase& adSystem) {
    const auto name = AdsProviderChecker::GetAvailableProvider(adSystem.GetProvidersWaterfall());
    return name ? ClassifyProvider(*name) : nullptr;
}

AdsProviderBase* AdsManager::ClassifyProvider(const std::string& providerName) {
    // Reusing the provider keeps its Init to a single run: if all three systems choose "MAX", the
    // first creates it and the other two get the same pointer.
    const auto known = std::ranges::find(m_providers, providerName, &AdsProviderBase::GetProviderName);
    if (known != m_providers.end()) return known->get();
    // A further provider needs its name here as well as in AdsProviderChecker::CheckProvider.
    return providerName == AdsProviderMAX::PROVIDER_NAME ? &InitializeProvider(std::make_unique<AdsProviderMAX>())
                                                         : nullptr;
}

AdsProviderBase& AdsManager::InitializeProvider(std::unique_ptr<AdsProviderBase> provider) {
    // The list holds pointers, so this reference, and those the systems keep, stay valid when the
    // vector grows.
    AdsProviderBase& added = *m_providers.emplace_back(std::move(provider));
    added.Init(Object());
    return added;
}

}  // namespace TQAds::Ads
