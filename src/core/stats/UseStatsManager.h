#pragma once

#include <cstdint>
#include <memory>

namespace TQCore::SaveData {
class SaveDataManager;
}

namespace TQCore::Stats {

/// Counts how the app is used. A boot is a start of the app, and a session each arrival in the foreground, the first
/// included. Times are milliseconds, and moments count from the epoch.
class UseStatsManager {
public:
    UseStatsManager();

    void Initialise(std::shared_ptr<SaveData::SaveDataManager> saveDataManager);
    void DoOnApplicationPause(bool paused);
    void RecordANewPlay();

    int GetNumberOfBoots() const;
    /// The first start of a version counts as 0.
    int GetNumberOfBootsThisVersion() const;
    int GetNumberOfSessions() const;
    int GetNumberOfSessionsThisVersion() const;
    int GetTotalNumberOfPlays() const;
    int GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int GetInterstitialsWatched() const;
    bool GetHasBeenUpdated() const;

    int64_t GetInstallTime() const;
    int64_t GetTimeSinceInstallTime() const;
    int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    int64_t GetTimeSinceSessionStartTime() const;
    int64_t GetLastSessionFinishedTimeStamp() const;
    /// All the time ever spent in the foreground.
    int64_t GetAccumulativeSessionTime() const;
    int64_t GetAccumulativeSessionTimeSeconds() const { return GetAccumulativeSessionTime() / 1000; }

private:
    int Count(const char* key) const;
    void Increment(const char* key);

    std::shared_ptr<SaveData::SaveDataManager> m_saveData;
    int64_t m_sessionStartTime;
    int m_gamesPlayedThisBoot = 0;
    bool m_paused = false;
};

}  // namespace TQCore::Stats
