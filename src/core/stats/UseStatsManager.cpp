/*
 * Keeps usage counters and timestamps in the save data; only the session start, the plays of this
 * boot and the paused flag live in memory. `Initialise` must come before any use of the stored
 * values, which are reached through `m_saveData`. A pause banks the running session's time, and a
 * resume starts a new session.
 */
#include "core/stats/UseStatsManager.h"

#include "core/events/CoreEvents.h"
#include "core/savedata/Buckets.h"
#include "core/savedata/SaveDataManager.h"
#include "core/utils/Application.h"
#include "core/utils/TimeUtils.h"

namespace TQCore::Stats {

using Keys = SaveData::BucketUseStats;
using Utils::TimeUtils::GetEpochTimeMills;

UseStatsManager::UseStatsManager() : m_sessionStartTime(GetEpochTimeMills()) {}

void UseStatsManager::Initialise(std::shared_ptr<SaveData::SaveDataManager> saveDataManager) {
    m_saveData = std::move(saveDataManager);
    // A stored time of 0 means none yet, so later starts keep the first value.
    if (GetInstallTime() == 0) m_saveData->SetLong(Keys::INSTALL_TIME, {}, GetEpochTimeMills());
    Increment(Keys::BOOT_COUNT);
    Increment(Keys::BOOT_COUNT_THIS_VERSION);

    const std::string version = Utils::Application::GetApplicationVersion();
    // Runs after the boot counters went up: a stored count of 5 becomes 6 and then, under a new
    // version, 0. The next start makes it 1.
    if (m_saveData->GetString(Keys::CURRENT_INSTALL_VERSION, {}, "") != version) {
        m_saveData->SetInt(Keys::SESSION_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetInt(Keys::BOOT_COUNT_THIS_VERSION, {}, 0);
        m_saveData->SetString(Keys::CURRENT_INSTALL_VERSION, {}, version);
    }
    // Written once and then kept, because `GetHasBeenUpdated` compares against it.
    if (m_saveData->GetString(Keys::ORIGINAL_INSTALL_VERSION, {}, "").empty()) {
        m_saveData->SetString(Keys::ORIGINAL_INSTALL_VERSION, {}, version);
    }
}

void UseStatsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        m_saveData->SetLong(Keys::SESSION_FINISHED_TIME_STAMP, {}, GetEpochTimeMills());
        // `m_paused` is still false here, so the getter adds the running session: 60000 stored and
        // 5000 running save 65000. Once the flag is set below, the getter adds nothing, and the
        // session is not counted twice.
        m_saveData->SetLong(Keys::ACCUMULATIVE_SESSION_TIME, {}, GetAccumulativeSessionTime());
    } else {
        Increment(Keys::SESSION_COUNT);
        Increment(Keys::SESSION_COUNT_THIS_VERSION);
        m_sessionStartTime = GetEpochTimeMills();
    }
    m_paused = paused;
}

void UseStatsManager::RecordANewPlay() {
    ++m_gamesPlayedThisBoot;
    Increment(Keys::TOTAL_NUMBER_OF_PLAYS);
    Events::CoreEvents::SendNewPlayRecordedEvent();
}

int UseStatsManager::GetNumberOfBoots() const {
    return Count(Keys::BOOT_COUNT);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const {
    return Count(Keys::BOOT_COUNT_THIS_VERSION);
}

int UseStatsManager::GetNumberOfSessions() const {
    return Count(Keys::SESSION_COUNT);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return Count(Keys::SESSION_COUNT_THIS_VERSION);
}

int UseStatsManager::GetTotalNumberOfPlays() const {
    return Count(Keys::TOTAL_NUMBER_OF_PLAYS);
}

int UseStatsManager::GetInterstitialsWatched() const {
    // This class reads the counter but does not raise it.
    return Count(Keys::INTERSTITIALS_WATCHED);
}

bool UseStatsManager::GetHasBeenUpdated() const {
    // True for any version other than the first one recorded, so going back to that one gives
    // false.
    return m_saveData->GetString(Keys::ORIGINAL_INSTALL_VERSION, {}, "") != Utils::Application::GetApplicationVersion();
}

int64_t UseStatsManager::GetInstallTime() const {
    return m_saveData->GetLong(Keys::INSTALL_TIME, {}, 0);
}

int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    return GetEpochTimeMills() - GetInstallTime();
}

int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    return GetEpochTimeMills() - m_sessionStartTime;
}

int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    // 0 until a first pause has been recorded.
    return m_saveData->GetLong(Keys::SESSION_FINISHED_TIME_STAMP, {}, 0);
}

int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    return m_saveData->GetLong(Keys::ACCUMULATIVE_SESSION_TIME, {}, 0) +
           (m_paused ? 0 : GetTimeSinceSessionStartTime());
}

int UseStatsManager::Count(const char* key) const {
    return m_saveData->GetInt(key, {}, 0);
}

void UseStatsManager::Increment(const char* key) {
    // A missing counter reads as 0, so the first call stores 1.
    m_saveData->SetInt(key, {}, Count(key) + 1);
}

}  // namespace TQCore::Stats
