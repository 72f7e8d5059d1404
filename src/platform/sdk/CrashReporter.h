#pragma once

#include <string_view>

namespace Platform {

/// Crash reporting. No service stands behind it: reports go to the log, as warnings. Provide a subclass to change that.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// A line to go with the next report.
    virtual void Log(std::string_view line);
    virtual void ReportNonFatal(std::string_view message);
};

}  // namespace Platform
