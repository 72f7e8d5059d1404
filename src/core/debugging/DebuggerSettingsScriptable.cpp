/*
 * Builds the default set of switches from the channel numbers, and binds the switches to their
 * field names.
 */
#include "core/debugging/DebuggerSettingsScriptable.h"

#include <algorithm>

namespace TQCore::Debugging {

using SharedSystems::Systems;

void DebuggerSetting::Describe(Engine::Fields<DebuggerSetting>& fields) {
    fields.Field("debugSystem", &DebuggerSetting::debugSystem).Field("isEnabled", &DebuggerSetting::isEnabled);
}

void DebuggerSettingsScriptable::Describe(Engine::Fields<DebuggerSettingsScriptable>& fields) {
    fields.Field("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings)
        .Field("debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    for (int number = 0; number < static_cast<int>(Systems::MAX_SYSTEMS); ++number) {
        const DebuggerSetting setting{static_cast<Systems>(number), DEFAULT_SYSTEM_VALUE};
        // Numbers without a name, 32 and 37, get no switch.
        if (!setting.SystemName().empty()) m_debuggerSettings.push_back(setting);
    }
    // Sorted by name, so a position in the list is not a channel number: ADS is number 19 but
    // comes first. Find a switch by its `debugSystem`.
    std::ranges::sort(m_debuggerSettings, {}, &DebuggerSetting::SystemName);
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    for (DebuggerSetting& setting : m_debuggerSettings) setting.isEnabled = value;
}

}  // namespace TQCore::Debugging
