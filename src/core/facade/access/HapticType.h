/*
 * Names the kinds of vibration that callers of HapticsAccess can choose.
 */
#pragma once

namespace TQHaptics::Haptics {

enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

}  // namespace TQHaptics::Haptics
