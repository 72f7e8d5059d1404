/*
 * Diverts the log into memory, sorted by level, under a lock because lines may come from several
 * threads.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Testing {

LogCapture::LogCapture() {
    m_previous = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        m_text.append(line).push_back('\n');
        m_lines[static_cast<size_t>(level)].emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The old sink returns first, so that no later line is sent to this dying object.
    Platform::Log::SetSink(std::move(m_previous));
    const auto& errors = m_lines[static_cast<size_t>(Platform::Log::Level::Error)];
    // The set reports an error that was logged many times only once.
    for (const std::string& error : std::set(errors.begin(), errors.end())) ADD_FAILURE() << "logged: " << error;
}

std::vector<std::string> LogCapture::Take(Platform::Log::Level level) {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_lines[static_cast<size_t>(level)], {});
}

std::string LogCapture::Text() const {
    const std::scoped_lock lock(m_mutex);
    return m_text;
}

}  // namespace Testing
