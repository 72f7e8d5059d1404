/*
 * Keeps the enabled channels and ignored stack traces in app-wide state, and renders JSON tables
 * as indented text. The rendering is a mutual recursion: `ServerObjectAsString` passes each value
 * to `MemberAsString`, which goes back to it for a table and to `ListAsString` for a list, with
 * the level growing on the way down.
 */
#include "core/debugging/Debugger.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "core/debugging/DebuggerSettingsScriptable.h"
#include "core/json/JsonWriter.h"

namespace TQCore::Debugging {
namespace {

struct DebuggerState : Engine::AppState<DebuggerState> {
    std::set<SharedSystems::Systems> enabledSystems;
    std::set<std::string> ignoredStackTraces;
};

std::string TextOf(const Platform::Json& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* flag = value.If<bool>()) return *flag ? "True" : "False";
    // Up to seven significant digits, so 0.1f reads as 0.1.
    if (const auto* single = value.If<float>()) return fmt::format("{:.7G}", *single);
    return Utils::WriteCompactJson(value);
}

std::string ListAsString(const Platform::JsonList& list, int level) {
    const std::string itemLine = "\n" + Debugger::GetTabs(level + 2);
    std::string text = "[";
    for (const Platform::Json& item : list) {
        if (item.IsNull()) {
            text += itemLine + " null,";
            continue;
        }
        const auto* table = item.If<Platform::JsonTable>();
        // A table's text starts with its own line break and tabs, so `itemLine` goes before the
        // other items alone.
        text += table ? Debugger::ServerObjectAsString(*table, level + 1) : itemLine + TextOf(item);
        // Compares addresses, not values: in a list of two equal items, a comparison by value
        // would take the first for the last and drop its comma.
        if (&item != &list.back()) text += ',';
    }
    return text + "\n" + Debugger::GetTabs(level + 1) + "]";
}

std::string MemberAsString(const Platform::Json& value, int level) {
    if (const auto* list = value.If<Platform::JsonList>()) return ": " + ListAsString(*list, level);
    if (const auto* table = value.If<Platform::JsonTable>())
        return " : " + Debugger::ServerObjectAsString(*table, level + 1);
    // A string gets quotes as a member, while `TextOf` leaves it bare as a list item.
    if (const auto* text = value.If<std::string>()) return " : \"" + *text + "\"";
    return " : " + TextOf(value);
}

}  // namespace

void Debugger::Init() {
    const auto settings = Engine::LoadAsset<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::RESOURCE_PATH);
    for (const DebuggerSetting& setting : settings->Settings()) {
        // Channels are added and not removed, so running this again with a switch turned off
        // leaves that channel enabled.
        if (setting.isEnabled) DebuggerState::Get().enabledSystems.insert(setting.debugSystem);
    }
}

bool Debugger::IsSystemEnabled(SharedSystems::Systems system) {
    return DebuggerState::Get().enabledSystems.contains(system);
}

void Debugger::IgnoreStackTrace(std::string stackTrace) {
    DebuggerState::Get().ignoredStackTraces.insert(std::move(stackTrace));
}

std::string_view Debugger::GetColour(Colour colour) {
    // In the order of `Colour`, so GREEN, number 3, gives "00FF00FF". A number outside the table
    // gets the first entry.
    static constexpr std::array CODES{"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    const auto index = static_cast<size_t>(colour);
    return CODES[index < CODES.size() ? index : 0];
}

std::string Debugger::GetTabs(int level) {
    // A negative level counts as 0; cast directly, it would become an enormous length.
    return std::string(static_cast<size_t>(std::max(level, 0)), '\t');
}

std::string Debugger::ServerObjectAsString(const Platform::JsonTable& table, int level) {
    const std::string line = "\n" + GetTabs(level);
    std::string text = line + "{";
    const char* separator = "";
    for (const auto& [key, value] : table) {
        // `std::exchange` yields "" the first time and "," afterwards, so the comma closes the
        // previous member's line and none trails the last. An empty table gives just the two
        // braces, on lines of their own.
        text += fmt::format("{}{}\t\"{}\"{}", std::exchange(separator, ","), line, key, MemberAsString(value, level));
    }
    return text + line + "}";
}

}  // namespace TQCore::Debugging
