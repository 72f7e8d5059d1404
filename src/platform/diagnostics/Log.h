#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log. Safe to use from any thread.
namespace Platform::Log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` and returns the previous one. Without a sink, all but debug lines go to standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// For what the outside world may do to us: a damaged file, a refused request.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults of our own code or assets. A test fails when it sees one that it did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Platform::Log
