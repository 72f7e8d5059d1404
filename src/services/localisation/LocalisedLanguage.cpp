/*
 * Turns the JSON of one language file into a tree of strings and a flat map of lists, and finds
 * entries in both by dotted key. Parse checks the header fields and then lets ParseGroup descend
 * through the text, copying the nesting for strings but storing each list under its full key.
 * FindString therefore walks one level per dot, while FindArray needs a single map lookup.
 */
#include "services/localisation/LocalisedLanguage.h"

#include "core/json/JsonSerializer.h"
#include "platform/diagnostics/Log.h"

namespace TQLocalisation::Localisation {
namespace {

using Platform::Json;
using Platform::JsonTable;

// A missing member and one of the wrong type end in the same exception, which Parse catches. The
// reference points into the given JSON and must not outlive it.
template <class T>
const T& Expect(const Json* json, std::string_view name) {
    if (const T* value = json ? json->If<T>() : nullptr) return *value;
    throw Platform::JsonError(fmt::format("\"{}\" is missing or of the wrong type", name));
}

}  // namespace

std::optional<LocalisedLanguage> LocalisedLanguage::Parse(std::string_view fileContent) {
    std::optional<LocalisedLanguage> language;
    try {
        const Json file = TQCore::Utils::JsonSerializer::JsonDecode(fileContent);
        const int version = Expect<int32_t>(file.Find("version"), "version");
        const std::string& id = Expect<std::string>(file.Find("locale"), "locale");
        // Comes after both header checks, so a throw from either leaves the result empty.
        language.emplace();
        language->m_version = version;
        language->m_id = id;
        language->ParseGroup(Expect<JsonTable>(file.Find("text"), "text"), "", language->m_strings);
    } catch (const Platform::JsonError& error) {
        Platform::Log::Error("The text file is not in JSON format, {}", error.what());
    }
    return language;
}

// Members that are neither string, list nor group, such as numbers, are passed over without an
// error.
void LocalisedLanguage::ParseGroup(const JsonTable& group, const std::string& prefix, JsonTable& strings) {
    for (const auto& [name, member] : group) {
        if (member.Is<std::string>()) {
            // The short name is enough, because `strings` is already the table of this group.
            strings.Set(name, member);
        } else if (const auto* list = member.If<Platform::JsonList>()) {
            std::vector<std::string> texts;
            for (const Json& entry : *list) texts.push_back(Expect<std::string>(&entry, prefix + name + "[]"));
            // Reached only when all entries were strings, so a list is never stored in part.
            m_arrays[prefix + name] = std::move(texts);
        } else if (const auto* nested = member.If<JsonTable>()) {
            // The new empty table is filled in place by the recursion, and the prefix grows with
            // it, as from "" to "Group.".
            ParseGroup(*nested, prefix + name + ".", *strings.Set(name, JsonTable{}).If<JsonTable>());
        }
    }
}

const std::string* LocalisedLanguage::FindString(std::string_view key) const {
    const JsonTable* group = &m_strings;
    while (group) {
        // For "GDPR.Body" the dot is at 4: the first round enters "GDPR" and cuts the key to
        // "Body", and the second finds no dot and returns that member's text.
        const size_t dot = key.find('.');
        const Json* member = group->Find(key.substr(0, dot));
        if (!member) break;
        if (dot == std::string_view::npos) return member->If<std::string>();
        // Null when the member is not a group, which ends the loop and gives null.
        group = member->If<JsonTable>();
        key.remove_prefix(dot + 1);
    }
    return nullptr;
}

const std::vector<std::string>* LocalisedLanguage::FindArray(std::string_view key) const {
    const auto array = m_arrays.find(key);
    return array == m_arrays.end() ? nullptr : &array->second;
}

}  // namespace TQLocalisation::Localisation
