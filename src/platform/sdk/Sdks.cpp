/*
 * Answers each SDK call on the spot: a completion callback, where one is given, runs on the
 * caller's thread before the call returns.
 */
#include "platform/sdk/Sdks.h"

#include "platform/diagnostics/Log.h"

namespace Platform {

void SocialSdk::Initialise(std::function<void()> completed) {
    Log::Debug("Social SDK: initialised");
    // Set before the callback, so that one which asks IsInitialised already gets true.
    m_initialised = true;
    if (completed) completed();
}

void SocialSdk::ActivateApp() {
    Log::Debug("Social SDK: app activated");
}

void AnalyticsSdk::Initialise() {
    Log::Debug("Analytics SDK: initialised");
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    Log::Debug("Analytics SDK: event {}", name);
}

void AppPlatformSdk::SetLogLevel(LogLevel level) {
    Log::Debug("App-platform SDK: log level {}", static_cast<int>(level));
}

void AppPlatformSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> completed) {
    Log::Debug("App-platform SDK: dependencies checked");
    // Always Available, so the other statuses reach a caller only from a subclass.
    if (completed) completed(DependencyStatus::Available);
}

void AppPlatformSdk::StartDefaultApp() {
    Log::Debug("App-platform SDK: started");
}

}  // namespace Platform
