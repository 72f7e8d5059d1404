/*
 * Puts the mediation SDK behind the common provider interface by passing each call to a loader for
 * its format. Init only starts the SDK; the loaders are made in OnSDKInitialised, so each call
 * first checks that its loader exists and otherwise reports nothing ready or does nothing. A
 * banner request is the exception, since it is remembered and carried out once the SDK is up. The
 * file also turns the record of an ad into the impression that analytics receives.
 */
#include "ads/providers/AdsProviderMAX.h"

#include "ads/providers/MAXBannersProvider.h"
#include "ads/providers/MAXInterstitialsProvider.h"
#include "ads/providers/MAXRewardVideosProvider.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/GDPRAccess.h"
#include "platform/config/Configuration.h"

namespace TQAds::Ads {

using Mediation::MediationSdk;
using TQAnalytics::Analytics::AdImpression;
using TQCore::Vodevudu;

// The comparison is exact and case-sensitive. Both "BANNER" and "LEADER" become "banner".
std::string AdsProviderMAX::GetAdFormatStandard(std::string_view adFormat) {
    if (adFormat == "INTER") return "interstitial";
    if (adFormat == "REWARDED") return "reward";
    if (adFormat == "BANNER" || adFormat == "LEADER") return "banner";
    return {};
}

// Defaulted here and not in the header, because the unique pointers need the loaders' full types,
// which the header only declares.
AdsProviderMAX::AdsProviderMAX() = default;
AdsProviderMAX::~AdsProviderMAX() = default;

void AdsProviderMAX::Init(Engine::SceneObject&) {
    // Subscribed before the SDK starts, so that its report cannot be missed, even if it came
    // during Initialise.
    Mediation::MediationEvents::Get().SdkInitialised.Add(this, &AdsProviderMAX::OnSDKInitialised);
    MediationSdk::Get().SetSdkKey(Engine::State<Platform::Configuration>().mediationSdkKey);
    MediationSdk::Get().Initialise();
}

void AdsProviderMAX::OnSDKInitialised() {
    // Only the first report counts; another would replace the loaders and lose their state.
    if (std::exchange(m_initialised, true)) return;
    if (ProvidingInterstitial()) m_interstitialsProvider = std::make_unique<MAXInterstitialsProvider>(*this);
    if (ProvidingRewardVideo()) m_rewardVideosProvider = std::make_unique<MAXRewardVideosProvider>(*this);
    if (ProvidingBanner()) m_bannersProvider = std::make_unique<MAXBannersProvider>(*this);
    // Makes good a LoadBanner that came before there was a loader.
    if (m_bannerRequested) LoadBanner();
}

void AdsProviderMAX::DoOnApplicationPause(bool isPaused) {
    if (m_interstitialsProvider) m_interstitialsProvider->DoOnApplicationPause(isPaused);
    if (m_rewardVideosProvider) m_rewardVideosProvider->DoOnApplicationPause(isPaused);
}

void AdsProviderMAX::SetConsent(bool) {
    const TQCore::GDPRAccess* consent = Vodevudu::GDPR();
    // Until the player has answered, the SDK is told nothing.
    if (consent && consent->HasAnsweredGDPR()) MediationSdk::Get().SetHasUserConsent(consent->HasGivenConsent());
}

bool AdsProviderMAX::IsInterstitialReady() {
    return m_interstitialsProvider && m_interstitialsProvider->IsAdReady();
}

int AdsProviderMAX::GetWaterfallIndex() const {
    return m_interstitialsProvider ? m_interstitialsProvider->WaterfallIndex() : 0;
}

void AdsProviderMAX::ShowInterstitial(const std::string& location, const Engine::Action& showCalled) {
    // When no ad is ready, showCalled does not run, which tells the caller that nothing was handed
    // over.
    if (!IsInterstitialReady()) return;
    m_interstitialsProvider->ShowAd(location);
    if (showCalled) showCalled();
}

bool AdsProviderMAX::IsRewardedVideoAvailable(const std::string&) {
    return m_rewardVideosProvider && m_rewardVideosProvider->IsAdReady();
}

void AdsProviderMAX::ShowRewardedVideo(const std::string& location, const Engine::Action& showCalled) {
    if (!IsRewardedVideoAvailable(location)) return;
    // Runs before the ad is handed over, whereas ShowInterstitial runs it afterwards.
    if (showCalled) showCalled();
    m_rewardVideosProvider->ShowAd(location);
}

ImpressionRecord AdsProviderMAX::PendingIntImpressionData() const {
    return m_interstitialsProvider ? m_interstitialsProvider->CurrentImpressionData() : nullptr;
}

ImpressionRecord AdsProviderMAX::PendingRVImpressionData() const {
    return m_rewardVideosProvider ? m_rewardVideosProvider->PendingImpressionData() : nullptr;
}

void AdsProviderMAX::LoadBanner() {
    m_bannerRequested = true;
    if (m_bannersProvider) m_bannersProvider->ShowAds();
}

void AdsProviderMAX::DestroyBanner() {
    // Withdraws a request still waiting for the SDK, so that no banner appears when it comes up.
    m_bannerRequested = false;
    if (m_bannersProvider) m_bannersProvider->StopAds();
}

void AdsProviderMAX::SetBannerPosition(BannerPosition position) {
    if (m_bannersProvider) m_bannersProvider->SetBannerPosition(position);
}

void AdsProviderMAX::SetBannerBackgroundColor(Engine::Color color) {
    if (m_bannersProvider) m_bannersProvider->SetBackgroundColor(color);
}

std::optional<AdImpression> AdsProviderMAX::ImpressionOf(const MAXImpressionDataWrapper& record) const {
    const std::optional<Mediation::AdInfo>& info = record.GetImpressionData();
    // Without ad information there is no impression, and SendCustomImpressionData then sends
    // nothing.
    if (!info) return std::nullopt;
    AdImpression impression;
    impression.mediatorName = GetProviderName();
    impression.adUnitID = info->adUnitIdentifier;
    impression.adUnitFormat = GetAdFormatStandard(info->adFormat);
    // Both ids take the record's unique id.
    impression.impressionID = impression.adUniqueID = record.GetAdUniqueID();
    impression.currency = "USD";
    impression.publisherRevenue = info->revenue;
    impression.country = MediationSdk::Get().CountryCode();
    impression.precision = info->revenuePrecision;
    impression.networkName = info->networkName;
    impression.networkPlacementID = info->networkPlacement;
    impression.json = record.GetJsonRepresentation();
    impression.creativeID = info->creativeIdentifier;
    impression.loadTimeMilliseconds = record.GetLoadDuration();
    return impression;
}

void AdsProviderMAX::Send(const TQAnalytics::Analytics::AdImpressionSchema& event) {
    // The event is dropped when there is no analytics access.
    if (TQCore::AnalyticsAccess* analytics = Vodevudu::Analytics()) analytics->AddEvent(event);
}

}  // namespace TQAds::Ads
