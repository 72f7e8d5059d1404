#pragma once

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

    std::vector<std::string> TakeErrors();
    /// Every line so far, of any level.
    std::string Text() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::string m_text;
    Platform::Log::Sink m_previous;
};

}  // namespace Testing
