/*
 * Declares the switches that `Debugger::Init` reads to decide which channels are enabled. A new
 * object starts with a full, sorted set, all at the default value.
 */
#pragma once

#include <vector>

#include "core/debugging/SharedSystems.h"
#include "engine/Engine.h"

namespace TQCore::Debugging {

/// The switch of one log channel.
struct DebuggerSetting {
    static void Describe(Engine::Fields<DebuggerSetting>& fields);

    // Worked out from the number at each call, so the name is not part of the fields that
    // `Describe` binds.
    std::string_view SystemName() const { return NameOf(debugSystem); }
    DebuggerSetting Clone() const { return *this; }

    SharedSystems::Systems debugSystem{};
    bool isEnabled = false;
};

/// The asset with the switches of the log channels.
class DebuggerSettingsScriptable {
public:
    static constexpr auto RESOURCE_PATH = "DebuggerSettings/DebuggerSettings";
    static constexpr auto SCRIPTABLE_PATH = "Assets/Resources/DebuggerSettings";
    static constexpr auto SCRIPTABLE_FILENAME = "DebuggerSettings.asset";
    // Written out in full and not joined from the two constants above, so a change to either has
    // to be repeated here.
    static constexpr auto SCRIPTABLE_FULL_PATH = "Assets/Resources/DebuggerSettings/DebuggerSettings.asset";
    // The value that the constructor gives to each new switch.
    static constexpr bool DEFAULT_SYSTEM_VALUE = false;

    static void Describe(Engine::Fields<DebuggerSettingsScriptable>& fields);

    /// One switch for each channel, by name.
    DebuggerSettingsScriptable();

    const std::vector<DebuggerSetting>& Settings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    bool m_debugConsoleEnabled = false;
};

}  // namespace TQCore::Debugging
