#pragma once

#include <vector>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"
#include "platform/data/Json.h"
#include "services/analytics/BaseProvider.h"

namespace TQAnalytics::Analytics {

/// Keeps every event of the run, for tools and tests to look at.
class DebugProvider final : public BaseProvider {
public:
    struct Events : Engine::AppState<Events> {
        Engine::Event<const Platform::JsonTable&> DebugAnalyticSent;
    };

    const std::vector<Platform::JsonTable>& LoggedEvents() const { return m_events; }

private:
    void LogEventInternal(BaseSchema& event) override;

    std::vector<Platform::JsonTable> m_events;
};

}  // namespace TQAnalytics::Analytics
