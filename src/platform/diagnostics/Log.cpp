/*
 * Passes each line to one shared sink, one at a time under a mutex, with standard error as the
 * fallback.
 */
#include "platform/diagnostics/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

// Indexed by Level, so the order must match: Warning is 2 and gives "warning".
constexpr std::array LEVEL_NAMES{"debug", "info", "warning", "error"};

std::mutex s_mutex;
Sink s_sink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(s_mutex);
    return std::exchange(s_sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call SetSink itself.
    const std::scoped_lock lock(s_mutex);
    if (s_sink) {
        s_sink(level, line);
    } else if (level != Level::Debug) {
        // Not fmt::print, which throws when standard error is closed or full.
        std::fputs(fmt::format("{}: {}\n", LEVEL_NAMES[static_cast<size_t>(level)], line).c_str(), stderr);
    }
}

}  // namespace Platform::Log
