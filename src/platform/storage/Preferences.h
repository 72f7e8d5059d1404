#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/data/Json.h"
#include "platform/storage/Files.h"

namespace Platform {

/// Decodes a saved text, and throws when it is damaged.
using SavedTextDecoder = std::function<void(std::string_view text)>;

/// A saved text, wherever it is kept among the preferences, and where to find the copy that the save before held.
struct SavedText {
    /// Names it in the log and in the name of the file that keeps it when it is damaged.
    std::string name;
    /// What is held, as it is written in the file.
    std::string held;
    /// Whether `held` is a text; any other value is as damaged as a text that does not decode.
    bool isText = false;
    std::function<std::optional<std::string>()> previous;
    /// Puts the good copy in place of the damaged value, or, given none, does what the place does with a value that
    /// no copy decodes.
    std::function<void(const std::optional<std::string>& good)> replace;
};

/// Ints, floats and strings by key, in preferences.json. A key holds one value; read as another kind it gives the
/// fallback. A value of another kind in the file is kept as it is, and reads as the fallback. Changes reach the disk
/// with `Save`, which the app also calls when it quits.
class Preferences {
public:
    /// A damaged file is set aside and the previous good one is used.
    explicit Preferences(const std::filesystem::path& folder);

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// The text that the save before this run held under the key. None when that save cannot be read or does not hold
    /// a text there, and when the values already come from it.
    std::optional<std::string> GetPreviousString(std::string_view key) const;

    /// The value under the key as a saved text; none when the key is absent. A value that no copy decodes is deleted.
    std::optional<SavedText> GetSavedText(std::string_view key);
    /// Hands a saved text to `decode`, which throws when the text is damaged. A damaged value is kept beside the
    /// file, for a person to look at, and the save before's copy is decoded and put in its place. The next save leaves
    /// the save before where it is: it may hold the last good copy. None when no copy decodes.
    void DecodeSaved(const SavedText& saved, const SavedTextDecoder& decode);
    /// `DecodeSaved` for the value under the key, with a decoder that returns what it has decoded. None when the key
    /// is absent or no copy decodes.
    template <class T, class Decoder>
    std::optional<T> GetDecoded(std::string_view key, const Decoder& decode) {
        std::optional<T> decoded;
        if (const std::optional<SavedText> saved = GetSavedText(key)) {
            DecodeSaved(*saved, [&](std::string_view text) { decoded = decode(text); });
        }
        return decoded;
    }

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
    using Value = std::variant<int32_t, float, std::string, Json>;

    bool Load(const std::filesystem::path& file);
    /// The file's table; none when it is missing, or damaged and then set aside.
    static std::optional<JsonTable> ReadIntact(const std::filesystem::path& file);
    /// Keeps a damaged value beside the file, and the save before in place at the next save.
    void SetAsideDamaged(const SavedText& saved);
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    WriteOptions m_writeOptions;
    std::function<void(const std::string& reason)> m_onSaveFailure;
    std::map<std::string, Value, std::less<>> m_values;
    /// The texts that the save before held when the run began, for as long as the values do not come from it.
    std::map<std::string, std::string, std::less<>> m_previousTexts;
    bool m_changed = false;
    bool m_keepPrevious = false;
};

}  // namespace Platform
