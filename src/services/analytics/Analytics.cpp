/*
 * Sets the target frame rate and starts the social SDK when the component is created, then starts
 * the analytics and app platform SDKs on the first frame. Activation is reported once the social
 * SDK is ready and again on each resume.
 */
#include "services/analytics/Analytics.h"

#include "engine/Engine.h"
#include "engine/scene/loop/Screen.h"
#include "platform/diagnostics/Log.h"
#include "platform/sdk/Sdks.h"

namespace TQGameplay {
namespace {

using Platform::AppPlatformSdk;

constexpr int TARGET_FRAME_RATE = 60;

void ReportActivation() {
    auto& social = Engine::State<Platform::SocialSdk>();
    // A resume can come before the SDK has finished starting; the callback given to `Initialise`
    // reports the activation then.
    if (social.IsInitialised()) social.ActivateApp();
}

void OnDependenciesChecked(AppPlatformSdk::DependencyStatus status) {
    if (status == AppPlatformSdk::DependencyStatus::Available) {
        Engine::State<AppPlatformSdk>().StartDefaultApp();
    } else {
        Platform::Log::Error("No crash reporting in this run: dependency status {}", static_cast<int>(status));
    }
}

}  // namespace

REGISTER_COMPONENT(Analytics);

void Analytics::OnCreated() {
    Engine::Screen::Get().targetFrameRate = TARGET_FRAME_RATE;
    Engine::State<Platform::SocialSdk>().Initialise(ReportActivation);
}

void Analytics::OnFirstFrame() {
    Engine::State<Platform::AnalyticsSdk>().Initialise();
    auto& appPlatform = Engine::State<AppPlatformSdk>();
    appPlatform.SetLogLevel(AppPlatformSdk::LogLevel::Debug);
    // The default app is started only from this callback, once the dependencies are found
    // available.
    appPlatform.CheckAndFixDependencies(OnDependenciesChecked);
}

void Analytics::OnApplicationPause(bool paused) {
    if (!paused) ReportActivation();
}

}  // namespace TQGameplay
