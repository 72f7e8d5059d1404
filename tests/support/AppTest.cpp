/*
 * Runs the whole app under a test's control, one stepped frame at a time. `StartWithoutScene`
 * builds the app, then puts in the seed, the stepped clock and a recording transport before the
 * start hooks run; `Start` adds the first scene and one frame. Elapsed time, reachability, patched
 * assets and hooks belong to the fixture and not to the app, so they outlast `Kill` and `Restart`.
 */
#include "support/AppTest.h"

#include <cmath>

#include "app/App.h"
#include "engine/scene/Scenes.h"
#include "local_backend/InProcessTransport.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/threads/Workers.h"

namespace Testing {
namespace {

using Engine::State;
using Platform::Json;

// Laying {"a": {"b": 3}} over {"a": {"b": 1, "c": 2}} gives {"a": {"b": 3, "c": 2}}. A null in the
// patch is stored as a null; it does not remove the key.
void Merge(Json& target, const Json& patch) {
    auto* table = target.If<Platform::JsonTable>();
    const auto* changes = patch.If<Platform::JsonTable>();
    if (!table || !changes) {
        target = patch;
        return;
    }
    for (const auto& [key, change] : *changes) Merge(table->FindOrAdd(key), change);
}

// An address that does not parse counts as out of reach.
bool StaysOnThisMachine(const std::string& address) {
    const std::optional<Platform::Url> url = Platform::Url::Parse(address);
    return url && (url->IsLoopback() || LocalBackend::InProcessTransport::Serves(*url));
}

}  // namespace

/// Stands between the game and its usual transport.
class AppTest::Transport final : public Platform::HttpTransport {
public:
    Transport(AppTest& test, std::shared_ptr<HttpTransport> usual) : m_test(test), m_usual(std::move(usual)) {}

    void Send(Platform::HttpRequest request, Platform::HttpCallback finished) override {
        // Recorded before anything else, so requests that are intercepted or refused are listed
        // too.
        m_test.m_requests.push_back(request);
        // The interceptor gets its own copy of the callback, so `finished` is still usable when it
        // declines.
        if (m_test.m_intercept && m_test.m_intercept(request, finished)) return;
        if (m_test.m_reachable && StaysOnThisMachine(request.url)) {
            m_usual->Send(std::move(request), std::move(finished));
        } else {
            // The failure is reported from within `Send`, before it returns.
            finished(Platform::HttpResponse::Failure("No network"));
        }
    }

    // A request that the interceptor holds back is not waited for.
    void WaitUntilIdle() override { m_usual->WaitUntilIdle(); }

private:
    AppTest& m_test;
    std::shared_ptr<HttpTransport> m_usual;
};

// Both are defined here because the `unique_ptr` member needs the complete `App` to delete it.
AppTest::AppTest() = default;
AppTest::~AppTest() = default;

std::vector<std::filesystem::path> AppTest::AssetFolders() const {
    return {m_patchedAssets.Path(), SourceFolder() / "tests/assets", SourceFolder() / "assets"};
}

void AppTest::StartWithoutScene() {
    Platform::Configuration configuration = App::ShippedConfiguration(SourceFolder() / "assets");
    // The test's members go over the shipped ones, so they win.
    configuration.Apply(m_configuration);
    // The opener reports success even when it is to fail; the failure arrives through `failed`.
    const auto recordUrl = [this](const std::string& url, const Platform::UrlOpener::Failed& failed) {
        m_openedUrls.push_back(url);
        if (m_urlsFailToOpen) failed();
        return true;
    };
    m_app = std::make_unique<App>(AppEnvironment{AssetFolders(), DataPath(), configuration, m_deviceFacts, recordUrl});

    // Each start seeds anew, so a restarted app draws from the same sequence unless the test
    // changes `m_seed`.
    Engine::Random::Seed(m_seed);
    Engine::Time::SetEpochClock([this] { return EpochMilliseconds(); });
    auto& http = State<Platform::Http>();
    // The wrapper keeps the transport that it replaces and forwards to it.
    http.SetTransport(std::make_shared<Transport>(*this, http.Transport()));
    // The stored value is handed to the device again at each start.
    SetReachable(m_reachable);

    BeforeFirstScene();
    for (const auto& step : m_beforeStart) step();
}

void AppTest::Start() {
    StartWithoutScene();
    m_app->LoadFirstScene();
    Step();
}

void AppTest::StartToMainScene() {
    Start();
    ASSERT_TRUE(RunUntil([] { return Engine::Scenes::Get().IsLoaded("MainScene"); })) << "the splash never ended";
}

void AppTest::StayInFirstScene() {
    BeforeEveryStart([] {
        // The shipped document is kept under a second name first; the override that takes its
        // place is built on that copy and would otherwise refer to itself.
        Engine::Assets::Get().Define("BootWithSplash", *Engine::Assets::Get().Document("Scenes/Boot"));
        Define("Scenes/Boot", R"({"template": "BootWithSplash",
                                  "overrides": {"Bootstrap": {"components": {"SplashScreenInterface": null}}}})");
    });
}

void AppTest::Quit() {
    m_app->Quit();
    Kill();
}

void AppTest::Kill() {
    m_app.reset();
}

void AppTest::Restart() {
    if (IsRunning()) Quit();
    Start();
}

void AppTest::Pause() {
    m_app->SetPaused(true);
}

void AppTest::Resume() {
    m_app->SetPaused(false);
}

void AppTest::RunFrame(double seconds) {
    // Both waits come before the step, so that work finished on other threads is there for this
    // frame. The clock moves next, so the frame already sees its new time.
    State<Platform::Workers>().WaitUntilIdle();
    State<Platform::Http>().Transport()->WaitUntilIdle();
    m_elapsedSeconds += seconds;
    m_app->Step(seconds);
}

void AppTest::Patch(const std::string& path, std::string_view json) {
    // A request that has been sent is answered from the data as it was.
    if (IsRunning()) State<Platform::Workers>().WaitUntilIdle();
    // A fresh reader over the same folders finds earlier patches first, so repeated patches of one
    // document add up.
    Engine::Assets files(AssetFolders());
    // A document that does not exist starts as null, which `Merge` replaces with the whole patch.
    Json document = files.HasDocument(path) ? *files.Document(path) : Json();
    Merge(document, Platform::ParseJson(json));
    Platform::WriteFileAtomically(m_patchedAssets.Path() / (path + ".json"), Platform::WriteJson(document));
}

void AppTest::PatchSettings(std::string_view json) {
    Patch("Configs/GameSettings", json);
}

int64_t AppTest::EpochMilliseconds() const {
    // The total is rounded, not each frame, so errors do not pile up: one frame of 1/60 s gives 17
    // ms, and sixty give 1000.
    return START_OF_TIME + std::llround(m_elapsedSeconds * 1000);
}

void AppTest::AdvanceClock(Seconds duration) {
    m_elapsedSeconds += duration.count();
}

void AppTest::SetReachable(bool reachable) {
    m_reachable = reachable;
    // Without a running app the value is only stored, and the next start applies it.
    if (IsRunning()) State<Platform::Device>().ForceReachability(reachable);
}

int AppTest::HapticPulses() const {
    return State<Platform::Device>().HapticPulses();
}

}  // namespace Testing
