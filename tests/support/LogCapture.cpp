#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Testing {

LogCapture::LogCapture() {
    m_previous = Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        m_text.append(line).push_back('\n');
        if (level == Platform::Log::Level::Error) m_errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Platform::Log::SetSink(std::move(m_previous));
    for (const std::string& error : std::set(m_errors.begin(), m_errors.end())) ADD_FAILURE() << "logged: " << error;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_errors, {});
}

std::string LogCapture::Text() const {
    const std::scoped_lock lock(m_mutex);
    return m_text;
}

}  // namespace Testing
