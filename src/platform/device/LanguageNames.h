#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// What a language's own speakers call it, for a tag such as "fr-CA" (giving "français"): the name of the language
/// alone, or of the language in its script when the tag names one or its region writes the language in another script
/// than usual ("zh-TW" gives "中文（繁體）"). None when the tag names no language that the machine's locale data knows,
/// or a region that is no country.
std::optional<std::string> NativeLanguageName(std::string_view languageTag);

}  // namespace Platform
