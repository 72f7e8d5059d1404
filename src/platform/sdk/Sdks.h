#pragma once

#include <functional>
#include <string_view>

/// The outside SDKs that the game starts. No service stands behind them: each call writes a debug line to the log and
/// succeeds at once. Provide a subclass to change that.
namespace Platform {

/// Reports installs and app activations to a social network.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual void Initialise(std::function<void()> completed);
    virtual bool IsInitialised() const { return m_initialised; }
    virtual void ActivateApp();

private:
    bool m_initialised = false;
};

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialise();
    virtual void LogEvent(std::string_view name);
};

/// The SDK that carries crash reporting.
class AppPlatformSdk {
public:
    enum class LogLevel { Debug, Info, Warning, Error };
    enum class DependencyStatus { Available, Disabled, Missing, Outdated };

    virtual ~AppPlatformSdk() = default;

    virtual void SetLogLevel(LogLevel level);
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> completed);
    /// Fetches the default app instance, which brings the SDK up.
    virtual void StartDefaultApp();
};

/// The engine's own reports about the game, which follow the player's consent.
struct UsageReporting {
    bool analyticsEnabled = false;
    bool deviceStatsEnabled = false;
    bool limitUserTracking = true;
    bool performanceReportingEnabled = false;
};

}  // namespace Platform
