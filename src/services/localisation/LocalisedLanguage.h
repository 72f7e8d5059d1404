#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace TQLocalisation::Localisation {

/// The texts of one language file: {"version": 1, "locale": "en", "text": {"Group": {"Key": "...", "List": [...]}}}.
class LocalisedLanguage {
public:
    /// A fault is logged, and what was read before it is kept. None when not even version and locale could be read.
    static std::optional<LocalisedLanguage> Parse(std::string_view fileContent);

    int Version() const { return m_version; }
    const std::string& ID() const { return m_id; }

    /// By dotted key; null when there is none.
    const std::string* FindString(std::string_view key) const;
    const std::vector<std::string>* FindArray(std::string_view key) const;
    /// Only looks at the top level.
    bool ContainsKey(std::string_view key) const { return m_strings.Contains(key); }

private:
    void ParseGroup(const Platform::JsonTable& group, const std::string& prefix, Platform::JsonTable& strings);

    Platform::JsonTable m_strings;
    std::map<std::string, std::vector<std::string>, std::less<>> m_arrays;
    int m_version = 0;
    std::string m_id;
};

}  // namespace TQLocalisation::Localisation
