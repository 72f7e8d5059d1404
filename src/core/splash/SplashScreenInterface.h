#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace Engine {
struct SceneLoad;
}

namespace TQCore::SplashScreen {

/// Shows the splash, and lets the main scene appear once that is over and the settings have come or been given up on.
class SplashScreenInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SplashScreenInterface>& fields);

    void Initialise();
    const Engine::Template& GetSplashPopUp() const { return m_splashPopUp; }

private:
    void StartSplash();
    void OnGameSettingsReceived();
    void DisableSplash() { m_splashHasFinished = true; }
    /// Starts loading the main scene, unless that has begun.
    void LoadScene();
    Engine::Routine LoadMainScene();
    void OnSceneLoadFinished();
    void SendCompletedEvent();

    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2;
    Engine::Template m_splashPopUp;
    bool m_waitForCanvasOverride = true;
    bool m_splashHasFinished = false;
    std::shared_ptr<Engine::SceneLoad> m_asyncOperation;
};

}  // namespace TQCore::SplashScreen
