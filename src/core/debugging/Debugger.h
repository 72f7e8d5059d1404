#pragma once

#include <string>
#include <string_view>

#include "core/debugging/SharedSystems.h"
#include "platform/data/Json.h"

namespace TQCore::Debugging {

/// The framework's tracing facade. It is silent in this build: its output operations take any arguments and do nothing.
/// What somebody must see goes to `Platform::Log`.
class Debugger {
public:
    enum class Severity { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    enum class Colour { WHITE, RED, BLUE, GREEN, YELLOW, BLACK };

    /// A named log channel.
    struct System {
        std::string name = "DEFAULT";
    };

    /// Reads the channels' switches from their asset.
    static void Init();
    static bool IsSystemEnabled(SharedSystems::Systems system);

    static void Log(const auto&...) {}
    static void Warning(const auto&...) {}
    static void Error(const auto&...) {}
    static void Assert(const auto&...) {}
    static void LogHashtableAsJson(const auto&...) {}
    static void PrintHashTableAsServerObject(const auto&...) {}
    static void PrintDictionaryAsServerObject(const auto&...) {}
    static void PrintHashTableKeys(const auto&...) {}
    static void SetLoggingEnabled(bool) {}
    static void SetLoggingLevel(int) {}
    static void EnableAllSystems() {}
    static void EnableDebugPopups(bool) {}
    static void CloseFileStream() {}

    static void IgnoreStackTrace(std::string stackTrace);
    /// As "RRGGBBAA".
    static std::string_view GetColour(Colour colour);
    static std::string GetTabs(int level);
    /// An indented form of the table, for reading. Nothing in it is escaped.
    static std::string ServerObjectAsString(const Platform::JsonTable& table, int level = 0);
};

}  // namespace TQCore::Debugging
