/*
 * Keeps 64-bit integers as decimal text and bools as the ints 0 and 1 in the shared preferences,
 * each getter undoing its setter's conversion.
 */
#include "gameplay_kit/progress/PreferencesExtension.h"

#include <charconv>

#include "engine/scene/lifetime/AppState.h"
#include "platform/storage/Preferences.h"

namespace TQGameplay::PreferencesExtension {

using Engine::State;
using Platform::Preferences;

int64_t GetLong(std::string_view key, int64_t defaultValue) {
    const std::string text = State<Preferences>().GetString(key);
    if (text.empty()) return defaultValue;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // The whole text must parse, so "12a" gives 0. A number too large for 64 bits gives 0 as well,
    // because from_chars then leaves value untouched.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

void SetLong(std::string_view key, int64_t value) {
    State<Preferences>().SetString(key, std::to_string(value));
}

bool GetBool(std::string_view key, bool defaultValue) {
    // A stored int other than 1 reads as false, even 2.
    return State<Preferences>().GetInt(key, defaultValue) == 1;
}

void SetBool(std::string_view key, bool value) {
    State<Preferences>().SetInt(key, value);
}

}  // namespace TQGameplay::PreferencesExtension
