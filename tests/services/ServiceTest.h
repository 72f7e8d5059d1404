#pragma once

#include "core/facade/Vodevudu.h"
#include "services/analytics/DebugProvider.h"
#include "support/AppTest.h"

namespace Testing {

/// The whole app, with every analytics event that it logs on record, across restarts.
class ServiceTest : public AppTest, public Engine::Tracked {
protected:
    using Vodevudu = TQCore::Vodevudu;

    void BeforeFirstScene() override {
        TQAnalytics::Analytics::DebugProvider::Events::Get().DebugAnalyticSent.Add(
            this, [this](const Platform::JsonTable& event) { m_events.push_back(event); });
    }

    /// For each logged event of that name, its value under `key`, or null.
    std::vector<Platform::Json> Logged(const char* name, const char* key) const {
        std::vector<Platform::Json> values;
        for (const Platform::JsonTable& event : m_events) {
            if (event.At("event_info_type") == name) values.push_back(event.Contains(key) ? event.At(key) : nullptr);
        }
        return values;
    }

    std::vector<Platform::JsonTable> m_events;
};

}  // namespace Testing
