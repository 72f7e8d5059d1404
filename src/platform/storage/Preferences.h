#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/Files.h"

namespace Platform {

/// Ints, floats and strings by key, in preferences.json. A key holds one value; read as another kind it gives the
/// fallback. Changes reach the disk with `Save`, which the app also calls when it quits.
class Preferences {
public:
    /// A damaged file is set aside and the previous good one is used.
    explicit Preferences(const std::filesystem::path& folder);

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// The text that the save before this one held under the key. None when that save cannot be read or does not hold
    /// a text there, and when the values already come from it.
    std::optional<std::string> GetPreviousString(std::string_view key) const;
    /// Keeps the text held under the key beside the file, for a person to look at, and has the next save leave the
    /// save before in place: with a damaged value in it, this one must not take its place.
    void SetAsideDamaged(std::string_view key);

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Does nothing when nothing has changed. A failure is logged and leaves the old file; the next save tries again.
    bool Save();
    /// Told the reason of every save that fails.
    void SetSaveFailureHandler(std::function<void(const std::string& reason)> handler) {
        m_onSaveFailure = std::move(handler);
    }

    /// See WriteOptions::beforeStep.
    void SetWriteHook(std::function<void(WriteStep)> hook) { m_writeOptions.beforeStep = std::move(hook); }

private:
    using Value = std::variant<int32_t, float, std::string>;

    bool Load(const std::filesystem::path& file);
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    WriteOptions m_writeOptions;
    std::function<void(const std::string& reason)> m_onSaveFailure;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_changed = false;
    bool m_loadedFromPrevious = false;
    bool m_keepPrevious = false;
};

}  // namespace Platform
