#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceFacts.h"
#include "platform/net/Http.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

class App;

namespace Testing {

/// The whole game without a window, on a data folder of its own and with the in-process backend. Nothing runs until
/// `Start`. Work on other threads is awaited between frames, so a test takes the same course every time.
/// The platform's services are `Engine::State<Platform::Preferences>()`, `Engine::State<Platform::Device>()` and so on.
class AppTest : public SteppedTest {
protected:
    /// 2024-01-15 12:00:00 UTC.
    static constexpr int64_t START_OF_TIME = 1'705'320'000'000;

    AppTest();
    ~AppTest() override;

    /// Starts the app and runs the frame in which the first scene appears.
    void Start();
    /// Starts the app and lets time pass until the splash has given way to the main scene.
    void StartToMainScene();
    /// From the next start on there is no splash, so the services run and the first scene stays.
    void StayInFirstScene();
    /// Starts the platform's services and an empty scene, for a test that makes the objects it needs.
    void StartWithoutScene();
    /// As closing the window does: a pause, then the quit.
    void Quit();
    /// Ends the app without any notice, as a crash does.
    void Kill();
    /// Quits if need be and starts again on the same data.
    void Restart();
    bool IsRunning() const { return m_app != nullptr; }

    void Pause();
    void Resume();

    /// Runs at every start, when the platform's services exist and no scene does: the place to `Define` asset
    /// documents, write preferences or provide a service. Override it, or use `BeforeEveryStart` from within a test.
    virtual void BeforeFirstScene() {}
    void BeforeEveryStart(std::function<void()> step) { m_beforeStart.push_back(std::move(step)); }
    /// Lays `json` over an asset document, or makes a new one: tables are merged, all else is replaced. The game sees
    /// it from its next start. The in-process backend serves it at once; what is only `Define`d, it never does.
    void Patch(const std::string& path, std::string_view json);
    /// Patches the settings, both built-in and served:
    /// `PatchSettings(R"({"gemSettings": {"gemsEnabled": true}})")`. A null makes a block absent.
    void PatchSettings(std::string_view json);

    /// The calendar clock follows stepped time, and goes on across restarts.
    int64_t EpochMilliseconds() const;
    /// Moves the calendar clock alone, as time does while the app is paused or closed.
    void AdvanceClock(Seconds duration);

    /// Without a network the device says so and every request fails. It holds across restarts.
    void SetReachable(bool reachable);

    const std::filesystem::path& DataPath() const { return m_dataFolder.Path(); }
    /// The first is this test's own: a file that is written there takes the place of the shipped one.
    std::vector<std::filesystem::path> AssetFolders() const;
    int HapticPulses() const;

    void RunFrame(double seconds) override;

    /// Sees every request first. It returns true when it has taken the request over, and then calls `answer` now, later
    /// or never; otherwise the request goes its usual way.
    std::function<bool(const Platform::HttpRequest& request, Platform::HttpCallback answer)> m_intercept;
    /// Everything that was sent or opened, across restarts.
    std::vector<Platform::HttpRequest> m_requests;
    std::vector<std::string> m_openedUrls;
    /// As when the desktop has no browser: the addresses are handed over, and then fail.
    bool m_urlsFailToOpen = false;

    // These take effect at the next start.
    Platform::DeviceFacts m_deviceFacts;
    /// Members of a configuration file. Of the network, only loopback addresses can be reached.
    Platform::JsonTable m_configuration;
    uint64_t m_seed = 1;

private:
    class Transport;

    TemporaryFolder m_dataFolder;
    TemporaryFolder m_patchedAssets;
    std::vector<std::function<void()>> m_beforeStart;
    double m_elapsedSeconds = 0;
    bool m_reachable = true;
    std::unique_ptr<App> m_app;
};

}  // namespace Testing
