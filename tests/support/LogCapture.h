#pragma once

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "platform/diagnostics/Log.h"

namespace Testing {

/// Collects the log while it lives. The engine logs an exception and goes on, so an error that the test has not taken
/// by the end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of that level logged since the last time.
    std::vector<std::string> Take(Platform::Log::Level level);
    std::vector<std::string> TakeErrors() { return Take(Platform::Log::Level::Error); }
    /// Every line so far, of any level.
    std::string Text() const;

private:
    mutable std::mutex m_mutex;
    std::array<std::vector<std::string>, 4> m_lines;  // by level
    std::string m_text;
    Platform::Log::Sink m_previous;
};

}  // namespace Testing
