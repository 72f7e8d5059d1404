/*
 * Follows one ad from the start of its load to its payment, and gives out its revenue, load time
 * and a JSON form. StartLoad has to come before AdLoaded, or the load time has no start to count
 * from.
 */
#include "ads/providers/MAXImpressionDataWrapper.h"

#include <algorithm>

#include "ads/sdk/MediationSdk.h"
#include "core/json/JsonSerializer.h"
#include "engine/scene/loop/Time.h"
#include "platform/data/Hashing.h"

namespace TQAds::Ads {

void MAXImpressionDataWrapper::StartLoad() {
    m_loading = true;
    m_loadStartTime = Engine::Time::EpochMilliseconds();
}

void MAXImpressionDataWrapper::AdLoaded(const Mediation::AdInfo& info) {
    m_impressionData = info;
    m_adUniqueId = Platform::NewUuid();
    m_loading = false;
    m_loadedTime = Engine::Time::EpochMilliseconds();
}

void MAXImpressionDataWrapper::DoOnApplicationPause(bool isPaused) {
    const int64_t now = Engine::Time::EpochMilliseconds();
    if (isPaused) {
        m_lastPauseTime = now;
        return;
    }
    // Moves the start forward by the length of the pause: start 1000, pause 4000 and resume 9000
    // give a start of 6000, so an ad loaded at 10000 took 4000 ms. For a load begun during the
    // pause, max removes only the time since that start.
    if (m_loading && m_lastPauseTime) m_loadStartTime += now - std::max(*m_lastPauseTime, m_loadStartTime);
    // A repeated resume then finds no pause time and changes nothing.
    m_lastPauseTime.reset();
}

double MAXImpressionDataWrapper::GetRevenue() const {
    return m_impressionData && m_impressionData->revenue != 0 ? m_impressionData->revenue : UNKNOWN_REVENUE;
}

std::string MAXImpressionDataWrapper::GetJsonRepresentation() const {
    // This is plain text, not a JSON document.
    if (!m_impressionData) return "empty";
    const Mediation::AdInfo& info = *m_impressionData;
    return TQCore::Utils::JsonSerializer::JsonEncode(Platform::JsonTable{
        {"ad_unit_identifier", info.adUnitIdentifier},
        {"ad_format", info.adFormat},
        {"creative_identifier", info.creativeIdentifier},
        {"network_name", info.networkName},
        {"network_placement", info.networkPlacement},
        {"placement", info.placement},
        {"revenue", info.revenue},
        {"revenue_precision", info.revenuePrecision},
        {"country_code", Mediation::MediationSdk::Get().CountryCode()},
    });
}

}  // namespace TQAds::Ads
