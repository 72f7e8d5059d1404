/*
 * Provides the platform's services to the engine and drives the game one frame at a time through
 * Step. Answers from workers, HTTP, the device and the URL opener are handed over as a frame
 * begins. Pause, focus and quit become the messages a phone's system would send, each sent ahead
 * of the matching call to the runtime. Launching takes two calls: LoadFirstScene asks for the
 * scene, and the next Step finishes the start.
 */
#include "app/App.h"

#include "ads/sdk/SampleMediationSdk.h"
#include "app/ShippedCache.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/loop/Time.h"
#include "local_backend/InProcessTransport.h"
#include "platform/device/Device.h"
#include "platform/net/CurlTransport.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/threads/Workers.h"
#include "services/attribution/LocalAttributionSdk.h"

using Engine::Provide;
using Engine::State;

namespace {

constexpr const char* FIRST_SCENE = "Boot";

/// The backend inside the game, with the network behind it for every other address.
std::shared_ptr<Platform::HttpTransport> MakeTransport(const AppEnvironment& environment, Platform::Workers& workers) {
    return std::make_shared<LocalBackend::InProcessTransport>(
        std::make_shared<LocalBackend::Backend>(environment.dataFolder / "backend", environment.assetFolders), workers,
        &Engine::Time::EpochMilliseconds, std::make_shared<Platform::CurlTransport>(environment.configuration.caFile));
}

// An address that cannot be parsed counts as one that needs the network.
bool NeedsNoNetwork(const std::string& address) {
    const std::optional<Platform::Url> url = Platform::Url::Parse(address);
    return url && (LocalBackend::InProcessTransport::Serves(*url) || url->IsLoopback());
}

/// Sends one of the messages that a phone's system would. Before start-up there is nobody to hear it.
void Broadcast(const std::string& message) {
    Engine::SceneObject* receiver = Engine::Scenes::Get().Find(TQCore::Utils::AppDelegateLoudspeaker::OBJECT_NAME);
    if (receiver) Engine::Guarded(message, [&] { receiver->SendMessage("_BroadcastUIApplication" + message); });
}

}  // namespace

App::App(AppEnvironment environment)
    : m_dataFolder(std::make_shared<Platform::DataFolder>(environment.dataFolder)),
      m_runtime(environment.assetFolders) {
    ProvideServices(environment);
    Engine::Guarded("the shipped cache", [&] { DefineShippedCache(environment.assetFolders); });
    Engine::FrameEvents::Get().Begin.Add(this, &App::HandOverAnswers);
}

App::~App() {
    // This runs before the members are destroyed, so tasks still at work can finish while the data
    // folder and the runtime exist.
    State<Platform::Workers>().WaitUntilIdle();
}

Platform::Configuration App::ShippedConfiguration(const std::filesystem::path& assetFolder) {
    Platform::Configuration configuration;
    configuration.ApplyFile(assetFolder / "Configs/Configuration.json");
    return configuration;
}

void App::ProvideServices(AppEnvironment& environment) {
    using namespace Platform;
    const std::filesystem::path& folder = Provide(m_dataFolder).Path();
    const Configuration& configuration = Provide(std::make_shared<Configuration>(environment.configuration));
    Provide(std::make_shared<Preferences>(folder));
    Provide(std::make_shared<ProtectedStorage>(folder));
    // The launcher, and the device facts below, are moved out of the environment and are spent
    // afterwards. The folders and the configuration are read again by MakeTransport and the
    // constructor, so they must stay in place.
    Provide(std::make_shared<UrlOpener>(std::move(environment.urlLauncher)));
    Device& device = Provide(std::make_shared<Device>(folder, std::move(environment.device)));
    // A backend inside the game or on the loopback address can be reached offline, so the device
    // is made to report a connection.
    if (NeedsNoNetwork(configuration.liveBaseUrl)) device.ForceReachability(true);
    Workers& workers = Provide(std::make_shared<Workers>());
    Provide(std::make_shared<Http>(MakeTransport(environment, workers)));
    Provide<TQAds::Mediation::MediationSdk>(std::make_shared<TQAds::Mediation::SampleMediationSdk>());
    Provide<TQAttribution::Attribution::AttributionSdk>(
        std::make_shared<TQAttribution::Attribution::LocalAttributionSdk>());
}

void App::HandOverAnswers() {
    // Workers first: the in-process backend's answers come through them.
    Engine::Guarded("worker callback", [] { State<Platform::Workers>().Pump(); });
    Engine::Guarded("HTTP callback", [] { State<Platform::Http>().Pump(); });
    Engine::Guarded("device callback", [] { State<Platform::Device>().Pump(); });
    Engine::Guarded("URL opener", [] { State<Platform::UrlOpener>().Pump(); });
}

void App::LoadFirstScene() {
    Engine::Scenes::Get().Load(FIRST_SCENE, Engine::LoadMode::Single);
    m_launching = true;
}

void App::Step(double realSeconds) {
    m_runtime.Step(realSeconds);
    // The frame has to run first, since the receiver of the messages exists only after start-up.
    // The exchange clears the flag, so one load leads to one launch.
    if (std::exchange(m_launching, false)) {
        Broadcast("DidFinishLaunchingNotification");
        // Called directly, as `m_focused` starts out true and SetFocused would see no change to
        // announce.
        AnnounceFocus(true);
        m_runtime.Pause(false);
    }
    // On a phone the browser would have covered the game.
    if (State<Platform::UrlOpener>().TakeOpened() && !m_paused) {
        SetPaused(true);
        SetPaused(false);
    }
}

void App::SetPaused(bool paused) {
    if (m_paused == paused) return;
    // Set before SetFocused, which reads it: with the old value a resume could not give the focus
    // back.
    m_paused = paused;
    SetFocused(!paused);
    m_runtime.Pause(paused);
}

void App::SetFocused(bool focused) {
    // Focus gained during a pause is dropped, and the resume brings it back. Losing the focus and
    // then pausing announces the loss once.
    focused = focused && !m_paused;
    if (std::exchange(m_focused, focused) != focused) AnnounceFocus(focused);
}

void App::AnnounceFocus(bool focused) {
    Broadcast(focused ? "DidBecomeActiveNotification" : "WillResignActiveNotification");
    m_runtime.Focus(focused);
}

void App::Quit() {
    // Does nothing when the app is already paused, so a quit from the background sends no second
    // pause.
    SetPaused(true);
    Broadcast("WillTerminateNotification");
    m_runtime.Quit();
    // Saved last, so that preferences the game sets while it quits are kept as well.
    State<Platform::Preferences>().Save();
}
