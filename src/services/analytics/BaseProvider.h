#pragma once

namespace TQAnalytics::Analytics {

class BaseSchema;

/// A sink for analytics events.
class BaseProvider {
public:
    virtual ~BaseProvider() = default;

    void LogEvent(BaseSchema& event) { LogEventInternal(event); }

    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void AppSuspendHasBegun(bool /*suspend*/) {}
    /// After the run's last event: the last chance to keep what has not been sent.
    virtual void AppWillQuit() {}

private:
    virtual void LogEventInternal(BaseSchema& event) = 0;
};

}  // namespace TQAnalytics::Analytics
