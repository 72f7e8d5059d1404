#pragma once

#include "engine/Engine.h"

namespace TQGameCore {

/// The component of the first scene that supplies the loading screen.
class GameCoreInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameCoreInterface>& fields) {
        fields.Field("loadScreen", &GameCoreInterface::m_loadScreen);
    }
    const Engine::Template& GetLoadScreen() const { return m_loadScreen; }

private:
    Engine::Template m_loadScreen;
};

/// Keeps the loading screen up while any loading step is pending. A step is known by its address.
class TQLoadManager {
public:
    void Initialise(const GameCoreInterface* del, Engine::SceneObject* canvas);
    void AddObject(const void* step);
    void UnregisterObject(const void* step);
    void CheckIfAllObjectsDone();

private:
    std::vector<const void*> m_objectsRegistered;
    Engine::Handle<Engine::SceneObject> m_loadScreen;
};

/// The step that waits for the remote settings, though never for long.
class TQLoadGameSettings final : public Engine::Component {
public:
    static constexpr int64_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;

    struct Shared : Engine::AppState<Shared> {
        /// Epoch milliseconds; -1 until the wait starts.
        int64_t LoadingStartTime = -1;
        Engine::Event<> OnTimerRunOut;
    };

private:
    void OnFirstFrame() override;
    void Update() override;
    void End(bool settingsReceived);

    std::optional<float> m_timeRemaining;
};

}  // namespace TQGameCore
