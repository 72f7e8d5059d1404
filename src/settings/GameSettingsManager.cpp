/*
 * Answers reads of the settings from memory and refreshes the document in the background.
 * GetGameSettings starts a request when the last answer is too old, and the success, cache and
 * fail callbacks later swap the document and update the shared flags. m_requestSent keeps reads
 * from starting a second request, and m_hasSettings decides how old a cached answer may be.
 * Initialise has to run before the first read, as it creates both the server object and the first
 * document.
 */
#include "settings/GameSettingsManager.h"

#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "core/analytics/events/AppSchemas.h"
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/GameCoreAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/loop/Time.h"
#include "settings/GameSettings.h"
#include "settings/blocks/core/ForceConnectionSettings.h"
#include "settings/blocks/core/Links.h"
#include "settings/blocks/core/LoadGameSettings.h"
#include "settings/blocks/core/MutationHistorySettings.h"
#include "settings/blocks/core/PushNotificationInfo.h"
#include "settings/blocks/core/WebImageSettings.h"
#include "settings/blocks/tracking/TQIDFASettings.h"

namespace TQGameSettings::GameSettings {

using Engine::Time;
using TQCore::Vodevudu;

void GameSettingsManager::Initialise(IDelegate* del) {
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) { HandleNewPlayer(); });
    m_server.emplace(this);
    m_gameSettings = del ? del->GetGameSettings() : nullptr;
    if (!m_gameSettings) m_gameSettings = std::make_shared<GameSettings>();
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() {
    // The request time is 0 at start-up and after InvalidateSettings, which makes the age the
    // whole time since the epoch, far above the 600,000 ms limit.
    const int64_t age = Time::EpochMilliseconds() - m_lastGameSettingsRequestTime;
    if (age > GAME_SETTINGS_REQUEST_DELAY && !m_requestSent) RequestGameSettings();
    return m_gameSettings;
}

TQCore::CoreSettings GameSettingsManager::GetCoreSettings() {
    // The local pointer keeps this document alive while its blocks are copied, even if an answer
    // replaces the current one. A block that is missing leaves the defaults of CoreSettings in
    // place.
    const std::shared_ptr<GameSettings> document = GetGameSettings();
    TQCore::CoreSettings core;
    if (const auto& block = document->loadGameSettings)
        core.loadTimeoutOnSubsequentBoots = block->timeoutOnSubsequentBoots;
    if (const auto& block = document->webImageSettings) core.imageCacheTimeout = block->imageCacheTimeout;
    // A disabled block is treated like a missing one, so its limits are not passed on.
    if (const auto& block = document->forceConnectionSettings; block && block->enabled) {
        core.forceConnection = {block->showAfterXBoots, block->showAfterXSessions, block->showAfterXGames};
    }
    for (const PushNotificationInfo& info : document->pushNotificationInfos) {
        core.pushNotifications.push_back({info.timeInMilliSeconds, info.title, info.message});
    }
    if (const auto& block = document->mutationHistorySettings) {
        core.mutationHistory = {block->defaultTimeOut, block->defaultPositiveMutationsCount};
    }
    if (const auto& block = document->links) core.appstoreAndroidURL = block->appstoreAndroidURL;
    core.trackingSoftForceAccept = document->idfaSettings && document->idfaSettings->softForceAccept;
    return core;
}

void GameSettingsManager::InvalidateSettings() {
    // The current document stays in use until an answer replaces it. Only its age and the
    // permission to use a cached answer are reset.
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

Engine::Routine GameSettingsManager::RepeatGameSettings() {
    while (m_requestSent) co_await Engine::NextFrame();
    GetGameSettings();
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused) {
    if (isPaused) {
        m_lastPauseTime = Time::EpochMilliseconds();
    } else if (m_lastPauseTime > 0) {
        // Pausing at 5,000 ms and resuming at 8,000 ms adds 3,000. A resume with no pause before
        // it adds nothing.
        m_totalTimeInPause += Time::EpochMilliseconds() - m_lastPauseTime;
    }
}

void GameSettingsManager::HandleNewPlayer() {
    // Also when a request seems to be in flight: one made without a player was never queued.
    InvalidateSettings();
    RequestGameSettings();
}

void GameSettingsManager::RequestGameSettings() {
    m_requestSent = true;
    // Before any answer the timeout is 0, so no cached answer is young enough to be final. Later
    // it is nine minutes, less than the ten between requests, so the answer from the last success
    // has aged past it by then.
    m_server->GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::GetGameSettingsSuccess(const TQServer::Server::Response& objHandler) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = Time::EpochMilliseconds();

    auto document = objHandler->GetHelperObject<GameSettings>();
    if (!document) document = objHandler->GetHit<GameSettings>("settings");
    // An answer without a document keeps the old one, yet the time set above still holds back the
    // next request.
    if (!document) return;

    // The swap comes before the event, so listeners that read the settings get the new document.
    // As the time is already set, their reads start no new request.
    m_gameSettings = std::move(document);
    Vodevudu::Server()->WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::GetGameSettingsCache(const TQServer::Server::Response& objHandler) {
    // The request still counts as in flight, and the answer time is unchanged. No update event is
    // sent for a cached document.
    m_hasSettings = true;
    if (auto document = objHandler->GetHit<GameSettings>("settings")) m_gameSettings = std::move(document);
}

void GameSettingsManager::GetGameSettingsFail() {
    // The time of the last success stays as it was, so the next read may ask again straight away.
    m_requestSent = false;
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() const {
    const auto* useStats = Vodevudu::Core() ? Vodevudu::Core()->GetUseStats() : nullptr;
    if (!useStats || !Vodevudu::Analytics()) return;

    const int64_t start = Vodevudu::GameCore() ? Vodevudu::GameCore()->LoadingStartTime() : -1;
    // Time spent paused is left out: a start at 1,000, an answer at 9,000 and 3,000 in pause give
    // 5,000 ms. An unknown start, marked by -1, gives 0.
    const int64_t duration = start >= 0 ? Time::EpochMilliseconds() - start - m_totalTimeInPause : 0;
    Vodevudu::Analytics()->AddEvent(
        TQAnalytics::Analytics::GameSettingsReceivedSchema(static_cast<float>(duration), useStats->GetNumberOfBoots()));
}

}  // namespace TQGameSettings::GameSettings
