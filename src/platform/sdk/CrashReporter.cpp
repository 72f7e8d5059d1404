/*
 * Gives accompanying lines and non-fatal messages different prefixes, so that the two can be told
 * apart in the log.
 */
#include "platform/sdk/CrashReporter.h"

#include "platform/diagnostics/Log.h"

namespace Platform {

void CrashReporter::Log(std::string_view line) {
    Platform::Log::Warning("Crash report log: {}", line);
}

void CrashReporter::ReportNonFatal(std::string_view message) {
    Platform::Log::Warning("Non-fatal exception: {}", message);
}

}  // namespace Platform
