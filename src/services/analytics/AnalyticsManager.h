#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/facade/access/AnalyticsAccess.h"
#include "platform/data/OrderedMap.h"
#include "services/analytics/BaseProvider.h"

namespace TQAnalytics::Analytics {

/// Routes every event to every provider, holds the open ones, and starts and ends the sessions.
class AnalyticsManager final : public TQCore::AnalyticsAccess {
public:
    /// The settings of this moment decide on the providers for the whole run.
    void Initialize();
    void RegisterProvider(std::shared_ptr<BaseProvider> provider) { m_providers.push_back(std::move(provider)); }
    static bool IsEventWhitelisted(std::string_view /*name*/) { return true; }

    /// Comes before `DoOnApplicationPause` and `DoOnApplicationQuit`.
    void AppSuspendHasBegun(bool suspend);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit();

private:
    void AddInstantEvent(const ClosedSchema& event) override;
    void AddOpenEvent(OpenEvent event) override;
    int AddOpenEventWithKey(OpenEvent event) override;
    void AddOpenDebugEvent(OpenEvent event) override;
    int AddOpenDebugEventWithKey(OpenEvent event) override;
    OpenEvent GetOpenEvent(std::type_index type) const override;
    OpenEvent GetOpenEventWithKey(int key) const override;
    void JoinEvent(OpenEvent event) override;
    void JoinEventWithKey(int key, OpenEvent event) override;
    void CloseOpenEvent(std::type_index type) override;
    void CloseOpenEventWithKey(int key) override;

    void TrySendPlayerInstallEvent();
    void LogEvent(BaseSchema* event);
    void CloseAnyOpenEvents();
    void FlushSession();
    /// A provider that throws does not keep the others from their turn.
    void TellProviders(const std::function<void(BaseProvider&)>& message);

    std::vector<std::shared_ptr<BaseProvider>> m_providers;
    Platform::OrderedMap<std::type_index, OpenEvent> m_eventsByClass;
    Platform::OrderedMap<int, OpenEvent> m_eventsByKey;
    int m_nextKey = 0;
};

}  // namespace TQAnalytics::Analytics
