#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/loop/Runtime.h"
#include "platform/config/Configuration.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/DataFolder.h"

/// What the app is told of the world it runs in.
struct AppEnvironment {
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path dataFolder;
    Platform::Configuration configuration;
    Platform::DeviceFacts device;
    Platform::UrlOpener::Launcher urlLauncher;
};

/// The whole game, without a window, a sound device or a clock. It provides the platform's services to the engine and
/// gives the game the life of an app on a phone.
class App : public Engine::Tracked {
public:
    /// Throws Platform::FileError when the data folder cannot be used.
    explicit App(AppEnvironment environment);
    /// Unless `Quit` came first, the game is told nothing and nothing is saved.
    ~App();

    /// The defaults that ship in `assetFolder`.
    static Platform::Configuration ShippedConfiguration(const std::filesystem::path& assetFolder);

    /// The scene appears in the next frame, which a resume follows.
    void LoadFirstScene();
    void Step(double realSeconds);

    /// The game hears of changes only. A paused app has no focus.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return m_paused; }

    /// A pause, then the quit.
    void Quit();

private:
    void AnnounceFocus(bool focused);
    void ProvideServices(AppEnvironment& environment);
    void HandOverAnswers();

    std::shared_ptr<Platform::DataFolder> m_dataFolder;  // locked until all else has ended
    Engine::Runtime m_runtime;
    bool m_launching = false;
    bool m_paused = false;
    bool m_focused = true;
};
