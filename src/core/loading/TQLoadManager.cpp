/*
 * Holds the loading screen open until each registered step has been unregistered, then destroys it
 * and announces that it has closed. The wait for remote settings is itself such a step: it lives
 * on the screen, registers on its first frame, and ends when settings arrive or its timer runs
 * out. Without a screen, the time-out is raised after a one-frame wait instead.
 */
#include "core/loading/TQLoadManager.h"

#include "core/analytics/events/AppSchemas.h"
#include "core/events/GameSettingsEvents.h"
#include "core/events/TQLoadEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/CoreSettings.h"
#include "core/facade/access/GameCoreAccess.h"
#include "core/scene/CoroutineHelper.h"
#include "core/stats/UseStatsManager.h"

namespace TQGameCore {

using TQCore::Vodevudu;

namespace {

/// A stall must not use up the wait.
constexpr float LONGEST_COUNTED_FRAME = 1.0f / 30;

int Boots() {
    return Vodevudu::Core()->GetUseStats()->GetNumberOfBoots();
}

// The remote setting applies only from the second boot on; the first boot has a fixed wait.
int64_t WaitMilliseconds() {
    if (Boots() < 2) return TQLoadGameSettings::TIME_WAIT_MS_FIRST_BOOT;
    return TQCore::CoreSettings::Current().loadTimeoutOnSubsequentBoots.value_or(
        TQLoadGameSettings::TIME_WAIT_MS_OTHER_BOOT);
}

/// With no wait at all, an offline splash would never end.
Engine::Routine TimeOutOnFirstFrame() {
    co_await Engine::NextFrame();
    TQLoadGameSettings::Shared::Get().OnTimerRunOut.Raise();
}

}  // namespace

REGISTER_COMPONENT(GameCoreInterface);

void TQLoadManager::Initialise(const GameCoreInterface* del, Engine::SceneObject* canvas) {
    if (!del || !del->GetLoadScreen() || !canvas) {
        Vodevudu::Core()->TryShowIDFAPopUp({});
        TQCore::Utils::CoroutineHelper::Run(TimeOutOnFirstFrame());
        return;
    }
    m_loadScreen = &del->GetLoadScreen().Instantiate(canvas);
    m_loadScreen->AddComponent<TQLoadGameSettings>();
    m_loadScreen->KeepAcrossLoads();
}

// A step added twice is held once, so a single UnregisterObject releases it.
void TQLoadManager::AddObject(const void* step) {
    if (std::ranges::count(m_objectsRegistered, step) == 0) m_objectsRegistered.push_back(step);
}

void TQLoadManager::UnregisterObject(const void* step) {
    std::erase(m_objectsRegistered, step);
    CheckIfAllObjectsDone();
}

// The closed event is sent even when no screen was created, and again on each call made while
// nothing is pending.
void TQLoadManager::CheckIfAllObjectsDone() {
    if (!m_objectsRegistered.empty()) return;
    if (m_loadScreen) m_loadScreen->Destroy();
    Events::TQLoadEvents::SendLoadScreenClosedEvent();
}

void TQLoadGameSettings::OnFirstFrame() {
    Vodevudu::GameCore()->RegisterObject(this);
    TQGameSettings::GameSettings::GameSettingsEvents::Get().GameSettingsUpdated.Add(this, [this] { End(true); });
    m_timeRemaining = static_cast<float>(WaitMilliseconds()) / 1000;
    Shared::Get().LoadingStartTime = Engine::Time::EpochMilliseconds();
}

// Since a frame counts for at most 1/30 second, the first boot's 2.5 seconds last about 75 frames
// or more. An empty m_timeRemaining means that no countdown is running.
void TQLoadGameSettings::Update() {
    if (!m_timeRemaining) return;
    *m_timeRemaining -= std::min(Engine::Time::UnscaledDeltaTime(), LONGEST_COUNTED_FRAME);
    if (*m_timeRemaining > 0) return;
    m_timeRemaining.reset();
    End(false);
}

void TQLoadGameSettings::End(bool settingsReceived) {
    Vodevudu::Analytics()->AddEvent(TQAnalytics::Analytics::GameLoadedSchema(Boots(), settingsReceived));
    if (!settingsReceived) Shared::Get().OnTimerRunOut.Raise();
    // Comes last because it can destroy the loading screen, which carries this component.
    Vodevudu::GameCore()->UnregisterObject(this);
}

}  // namespace TQGameCore
