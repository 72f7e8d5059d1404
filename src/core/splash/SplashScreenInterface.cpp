/*
 * Runs the start-up sequence from the splash to the main scene. `Initialise` shows the splash and
 * subscribes to two settings events, whose shared handler starts `LoadMainScene`. That routine
 * holds the new scene back until the splash has finished as well, then lets it activate.
 * Completion is reported at once, or on a canvas change when `m_waitForCanvasOverride` is set.
 */
#include "core/splash/SplashScreenInterface.h"

#include "core/events/CoreEvents.h"
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/GameCoreAccess.h"
#include "core/splash/SplashScreenUI.h"
#include "engine/scene/Scenes.h"

namespace TQCore::SplashScreen {
namespace {

using Events::CoreEvents;
using Self = SplashScreenInterface;

// Progress at which the held-back scene counts as loaded: 0.8 waits for another frame, 0.9 goes
// on.
constexpr float SPLASH_LOAD_VALUE = 0.9f;

}  // namespace

REGISTER_COMPONENT(SplashScreenInterface);

void SplashScreenInterface::Describe(Engine::Fields<Self>& fields) {
    fields.Field("mainSceneName", &Self::m_mainSceneName)
        .Field("splashLength", &Self::m_splashLength)
        .Field("splashPopUp", &Self::m_splashPopUp)
        .Field("waitForCanvasOverride", &Self::m_waitForCanvasOverride);
}

void SplashScreenInterface::Initialise() {
    Vodevudu::Core()->SetCanvasDontDestroy();
    TQGameCore::TQLoadGameSettings::Shared::Get().OnTimerRunOut.Add(this, &Self::OnGameSettingsReceived);
    TQGameSettings::GameSettings::GameSettingsEvents::Get().GameSettingsUpdated.Add(this,
                                                                                    &Self::OnGameSettingsReceived);
    StartSplash();
}

void SplashScreenInterface::StartSplash() {
    auto* splash =
        UI::PopUpBase::ShowPopup<UI::SplashScreenUI>(m_splashPopUp, Engine::Bind(this, &Self::DisableSplash));
    if (splash) {
        splash->InitSplash(m_splashLength);
    } else {
        // Without a pop-up no closed callback would come, and `LoadMainScene` would wait for ever.
        DisableSplash();
    }
    Vodevudu::GameCore()->RegisterObject(this);
}

void SplashScreenInterface::OnGameSettingsReceived() {
    LoadScene();
}

void SplashScreenInterface::LoadScene() {
    // Both settings events may arrive. The operation is not cleared once it is set, so the later
    // one starts no second load.
    if (!m_asyncOperation) StartRoutine(LoadMainScene());
}

Engine::Routine SplashScreenInterface::LoadMainScene() {
    if (m_waitForCanvasOverride) CoreEvents::Get().OnCanvasChanged.Add(this, &Self::SendCompletedEvent);
    m_asyncOperation = Engine::Scenes::Get().Load(m_mainSceneName, Engine::LoadMode::Single);
    m_asyncOperation->allowActivation = false;
    while (!m_splashHasFinished || m_asyncOperation->progress < SPLASH_LOAD_VALUE) co_await Engine::NextFrame();
    OnSceneLoadFinished();
}

void SplashScreenInterface::OnSceneLoadFinished() {
    m_asyncOperation->allowActivation = true;
    if (!m_waitForCanvasOverride) SendCompletedEvent();
}

void SplashScreenInterface::SendCompletedEvent() {
    // Unsubscribing first keeps later canvas changes from reporting completion again.
    CoreEvents::Get().OnCanvasChanged.Remove(this, &Self::SendCompletedEvent);
    Vodevudu::GameCore()->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted(true);
}

}  // namespace TQCore::SplashScreen
