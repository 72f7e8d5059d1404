/*
 * Keeps the preferences in memory: the constructor reads them from a JSON file, and Save writes
 * the whole table back when something has changed. If that file is missing or damaged, the values
 * come from the previous save; otherwise only that save's texts are loaded, as spare copies.
 * GetSavedText and DecodeSaved repair single values, keeping the damaged one aside and then
 * putting in the spare copy or deleting the key.
 */
#include "platform/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/data/Json.h"
#include "platform/data/Quoting.h"
#include "platform/diagnostics/Log.h"

namespace Platform {
namespace {

// JSON has no infinity and no NaN: the first is written as a number too large for a float, the second as null.
constexpr double BEYOND_FLOAT = 1e39;

// The clamp changes only the infinities, since the largest finite float, about 3.4e38, is below
// 1e39. NaN compares false with both bounds and passes through. ToFloat turns 1e39 back into
// infinity.
Json ToJson(float value) {
    return std::clamp<double>(value, -BEYOND_FLOAT, BEYOND_FLOAT);
}

Json ToJson(const auto& value) {
    return value;
}

float ToFloat(double value) {
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    if (std::abs(value) > std::numeric_limits<float>::max()) return value < 0 ? -INFINITE : INFINITE;
    return static_cast<float>(value);
}

std::variant<int32_t, float, std::string, Json> FromJson(const Json& value) {
    if (const auto* number = value.If<int32_t>()) return *number;
    if (const auto* number = value.If<double>()) return ToFloat(*number);
    if (const auto* text = value.If<std::string>()) return *text;
    if (value.IsNull()) return std::numeric_limits<float>::quiet_NaN();
    // A value of no other kind here, such as an array, stays Json, so that the next save writes it
    // back.
    return value;
}

JsonTable ReadTable(const std::filesystem::path& file) {
    Json document = ParseJson(ReadFile(file).value_or(""));
    auto* table = document.If<JsonTable>();
    if (!table) throw JsonError("not an object");
    return std::move(*table);
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder)
    : m_file(folder / "preferences.json"), m_writeOptions{.keepPreviousAs = folder / "preferences.previous.json"} {
    if (!Load(m_file)) {
        // Values taken from the previous save count as changed, so that the next Save writes the
        // main file again. There is no older copy then, so m_previousTexts stays empty.
        m_changed = Load(m_writeOptions.keepPreviousAs);
        return;
    }
    // A damaged previous save is as good as none, and is kept for a person to look at before a save replaces it.
    for (auto& [key, value] : ReadIntact(m_writeOptions.keepPreviousAs).value_or(JsonTable{})) {
        if (auto* text = value.If<std::string>()) m_previousTexts.emplace(key, std::move(*text));
    }
}

bool Preferences::Load(const std::filesystem::path& file) {
    std::optional<JsonTable> table = ReadIntact(file);
    if (!table) return false;
    for (const auto& [key, value] : *table) m_values.emplace(key, FromJson(value));
    return true;
}

std::optional<JsonTable> Preferences::ReadIntact(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return std::nullopt;
    try {
        return ReadTable(file);
    } catch (const JsonError& error) {
        Log::Warning("{} is damaged and is set aside: {}", QuotedPath(file), error.what());
        SetAside(file);
        return std::nullopt;
    }
}

bool Preferences::Save() {
    if (!m_changed) return true;
    JsonTable table;
    for (const auto& [key, value] : m_values) {
        table.Set(key, std::visit([](const auto& held) { return ToJson(held); }, value));
    }
    // A copy, so that clearing the name affects this save alone. After a repair, save B replaces
    // the damaged A while the older P stays as the previous one; the save after that puts B in P's
    // place.
    WriteOptions options = m_writeOptions;
    if (m_keepPrevious) options.keepPreviousAs.clear();
    try {
        WriteFileAtomically(m_file, WriteJson(std::move(table), 2) + '\n', options);
    } catch (const FileError& error) {
        Log::Warning("The preferences were not saved: {}", error.what());
        if (m_onSaveFailure) m_onSaveFailure(error.what());
        return false;
    }
    // A failed write returns before this and leaves both flags set, so the next call tries again
    // and still spares the previous save.
    m_changed = m_keepPrevious = false;
    return true;
}

std::optional<std::string> Preferences::GetPreviousString(std::string_view key) const {
    const auto text = m_previousTexts.find(key);
    return text == m_previousTexts.end() ? std::nullopt : std::optional(text->second);
}

// The result owns copies of the key and the value, so replacing the entry does not disturb it, but
// its callbacks point to this object and must not outlive it.
std::optional<SavedText> Preferences::GetSavedText(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    const auto* text = std::get_if<std::string>(value);
    return SavedText{
        .name = std::string(key),
        .held = text ? *text : WriteJson(std::visit([](const auto& held) { return ToJson(held); }, *value)),
        .isText = text != nullptr,
        .previous = [this, key = std::string(key)] { return GetPreviousString(key); },
        .replace = [this, key = std::string(key)](
                       const std::optional<std::string>& good) { good ? SetString(key, *good) : DeleteKey(key); },
    };
}

// Calls `decode` up to twice, with the held text and then the previous one, so a decoder must cope
// with having failed halfway before. If the first call succeeds, nothing is changed.
void Preferences::DecodeSaved(const SavedText& saved, const SavedTextDecoder& decode) {
    // Besides the decoders' own errors, a damaged stream can ask for more memory than there is.
    const auto decodes = [&](std::string_view text, std::string_view copy) {
        try {
            decode(text);
            return true;
        } catch (const std::exception& error) {
            Log::Warning("the saved value {} is unreadable in the {}: {}", saved.name, copy, error.what());
            return false;
        }
    };
    if (saved.isText && decodes(saved.held, "last save")) return;
    if (!saved.isText) Log::Warning("the saved value {} is not a text", saved.name);

    SetAsideDamaged(saved);
    const std::optional<std::string> previous = saved.previous();
    if (previous && decodes(*previous, "previous save")) {
        Log::Warning("the saved value {} is taken from the previous save", saved.name);
        saved.replace(previous);
    } else {
        Log::Warning("the saved value {} starts from its defaults", saved.name);
        saved.replace(std::nullopt);
    }
}

void Preferences::SetAsideDamaged(const SavedText& saved) {
    // The name becomes part of a file name, so a key such as "a/b", which would lead into another
    // folder, gives way to "value".
    const std::string name = IsPlainFileName(saved.name) ? saved.name : "value";
    if (!KeepAside(m_file.native() + '.' + name, saved.held))
        Log::Warning("The damaged value of {} cannot be kept aside", saved.name);
    m_keepPrevious = true;
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    // get_if gives null for a null pointer as well as for another kind, so an absent key and a
    // mismatch both end in the fallback.
    const auto* value = std::get_if<int32_t>(Find(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

void Preferences::Set(std::string_view key, Value value) {
    // The kind counts too: int 1 and float 1 differ, so the new one is stored.
    if (const Value* current = Find(key); current && *current == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_changed = true;
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    m_changed |= m_values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_changed |= !m_values.empty();
    m_values.clear();
}

}  // namespace Platform
