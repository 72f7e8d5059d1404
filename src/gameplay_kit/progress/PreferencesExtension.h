#pragma once

#include <cstdint>
#include <string_view>

/// Longs and bools in the device's plain preferences, outside the buckets of saved values.
namespace TQGameplay::PreferencesExtension {

/// A stored text that is no number gives 0, not the default.
int64_t GetLong(std::string_view key, int64_t defaultValue);
void SetLong(std::string_view key, int64_t value);
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

}  // namespace TQGameplay::PreferencesExtension
