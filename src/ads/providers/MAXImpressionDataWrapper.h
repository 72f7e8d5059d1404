#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/MediationEvents.h"

namespace TQAds::Ads {

/// The record of one paid impression, from the start of its load.
class MAXImpressionDataWrapper {
public:
    static constexpr double UNKNOWN_REVENUE = -1;

    void StartLoad();
    /// Gives the impression a new id.
    void AdLoaded(const Mediation::AdInfo& info);
    void AdPaid(const Mediation::AdInfo& info) { m_impressionData = info; }
    /// May be told of the same pause or resume more than once.
    void DoOnApplicationPause(bool isPaused);

    const std::optional<Mediation::AdInfo>& GetImpressionData() const { return m_impressionData; }
    bool IsLoaded() const { return m_impressionData.has_value(); }
    /// Empty until the ad has loaded.
    const std::string& GetAdUniqueID() const { return m_adUniqueId; }
    /// In US dollars. A revenue of 0 counts as unknown.
    double GetRevenue() const;
    /// In milliseconds, without the time that the app was paused.
    int64_t GetLoadDuration() const { return m_loadedTime - m_loadStartTime; }
    std::string GetJsonRepresentation() const;

private:
    std::optional<Mediation::AdInfo> m_impressionData;
    std::string m_adUniqueId;
    bool m_loading = false;
    int64_t m_loadStartTime = 0;
    int64_t m_loadedTime = 0;
    std::optional<int64_t> m_lastPauseTime;
};

}  // namespace TQAds::Ads
