#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/lifetime/AppState.h"

namespace TQAnalytics::Analytics {

/// The two session ids that every event carries. Both are empty until analytics has started.
class AnalyticsSession : public Engine::AppState<AnalyticsSession> {
public:
    /// Outlasts pauses of up to two minutes.
    const std::string& GameSessionID() const { return m_gameSessionID; }
    /// A random number that stands for this run of the app.
    const std::string& EngineSessionID() const { return m_engineSessionID; }

    void TryGenerateNewSessionID(bool fromPauseEvent);
    void HandleSessionIDEnd();

private:
    bool ContinuesAt(int64_t now) const;

    std::string m_gameSessionID;
    std::string m_engineSessionID;
    int64_t m_previousStartTime = 0;
    int64_t m_previousEndTime = 0;
};

}  // namespace TQAnalytics::Analytics
