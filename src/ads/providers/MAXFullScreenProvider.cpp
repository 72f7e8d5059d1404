/*
 * Runs full-screen ad units from load through show to payment, for the classes derived from it. A
 * callback reaches its handler only if its unit id is found in m_waterfallData. A unit has two
 * impression records, one for the ad being loaded and one for the ad last shown: Show makes them
 * the same object, and AdAttemptCompleted parts them again. LoadAd is pure virtual, so the first
 * load is left to the derived constructors.
 */
#include "ads/providers/MAXFullScreenProvider.h"

#include "ads/providers/AdsProviderMAX.h"
#include "core/scene/CoroutineHelper.h"

namespace TQAds::Ads {

using namespace Mediation;
using namespace TQAnalytics::Analytics;

namespace {

constexpr int MAX_RETRY_DOUBLINGS = 6;

}  // namespace

MAXFullScreenProvider::MAXFullScreenProvider(const AdsProviderMAX& adsProvider, FullScreenFormat format,
                                             const std::vector<std::string>& adUnitIds)
    : m_adsProvider(adsProvider), m_format(format) {
    for (const std::string& adUnitId : adUnitIds) m_waterfallData.push_back({adUnitId});

    auto& sdk = MediationEvents::Get().Of(format);
    Listen(sdk.Loaded, [this](auto& unit, const AdInfo& info) { HandleLoaded(unit, info); });
    Listen(sdk.LoadFailed, [this](auto&, const ErrorInfo& error) { HandleLoadFailed(error); });
    Listen(sdk.RevenuePaid, [this](auto& unit, const AdInfo& info) { HandleRevenuePaid(unit, info); });
}

void MAXFullScreenProvider::DoOnApplicationPause(bool isPaused) {
    // Pauses matter only to a load in progress, and that is timed in the pending record.
    for (const MaxWaterfallData& unit : m_waterfallData) unit.pendingImpressionData->DoOnApplicationPause(isPaused);
}

bool MAXFullScreenProvider::IsReady(const MaxWaterfallData& unit) {
    return MediationSdk::Get().IsReady(unit.adUnitId);
}

void MAXFullScreenProvider::Load(const MaxWaterfallData& unit) const {
    unit.pendingImpressionData->StartLoad();
    MediationSdk::Get().Load(m_format, unit.adUnitId);
}

void MAXFullScreenProvider::Show(MaxWaterfallData& unit, const std::string& placement) const {
    // From here on a payment goes to this record, even after AdAttemptCompleted has given the unit
    // a new pending one.
    unit.shownImpressionData = unit.pendingImpressionData;
    m_adsProvider.SendCustomImpressionData<AdImpressionEarlySchema>(*unit.shownImpressionData);
    MediationSdk::Get().Show(m_format, unit.adUnitId, placement);
}

void MAXFullScreenProvider::AdAttemptCompleted(MaxWaterfallData& unit) {
    unit.pendingImpressionData = std::make_shared<MAXImpressionDataWrapper>();
    LoadAd();
}

MaxWaterfallData* MAXFullScreenProvider::FindUnit(const std::string& adUnitId) {
    const auto unit = std::ranges::find(m_waterfallData, adUnitId, &MaxWaterfallData::adUnitId);
    // Null makes Listen drop the callback, as it concerns a unit that is not ours.
    return unit == m_waterfallData.end() ? nullptr : &*unit;
}

void MAXFullScreenProvider::HandleLoaded(const MaxWaterfallData& unit, const AdInfo& info) {
    // The counter is shared by the units, so one unit's success also shortens the next wait of the
    // other.
    m_retryAttempt = 0;
    unit.pendingImpressionData->AdLoaded(info);
    m_adsProvider.SendCustomImpressionData<AdImpressionLoadedSchema>(*unit.pendingImpressionData);
    OnAdLoaded();
}

void MAXFullScreenProvider::HandleLoadFailed(const ErrorInfo& error) {
    // The first failure in a row waits 2 seconds, the second 4, and the sixth and later ones 64.
    // Two units that fail once each count as two failures.
    m_retryAttempt = std::min(m_retryAttempt + 1, MAX_RETRY_DOUBLINGS);
    OnAdLoadFailed(error);
    const Engine::Wait delay = Engine::WaitForSeconds(static_cast<float>(1 << m_retryAttempt));
    TQCore::Utils::CoroutineHelper::Run(Engine::After(delay, Engine::Bind(this, &MAXFullScreenProvider::LoadAd)));
}

void MAXFullScreenProvider::HandleRevenuePaid(const MaxWaterfallData& unit, const AdInfo& info) const {
    // Replaces the ad's info but keeps the id and the load times that were recorded earlier.
    unit.shownImpressionData->AdPaid(info);
    m_adsProvider.SendCustomImpressionData<AdImpressionStandardSchema>(*unit.shownImpressionData);
}

}  // namespace TQAds::Ads
