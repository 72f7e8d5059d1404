#include "platform/device/LanguageNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace Platform {
namespace {

std::string LikelyScript(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    return U_SUCCESS(status) ? locale.getScript() : "";
}

/// The language, with its script where that is not the language's usual one: "zh-TW" is written in Hant, where
/// Chinese usually is in Hans, but "fr-CA" in the Latin script of all French. A script that the tag names is kept.
icu::Locale NeutralOf(const icu::Locale& locale) {
    const icu::Locale language(locale.getLanguage());
    std::string script = *locale.getScript() ? locale.getScript() : LikelyScript(locale);
    if (!*locale.getScript() && script == LikelyScript(language)) script.clear();
    return script.empty() ? language : icu::Locale((std::string(locale.getLanguage()) + "_" + script).c_str());
}

bool HasDataFor(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    return std::ranges::any_of(std::span(available, static_cast<size_t>(count)), [&](const icu::Locale& each) {
        return std::strcmp(each.getName(), locale.getName()) == 0;
    });
}

/// No region, or a country that the locale data knows.
bool HasKnownRegion(const icu::Locale& locale) {
    const char* region = locale.getCountry();
    if (!*region) return true;
    for (const char* const* country = icu::Locale::getISOCountries(); *country; ++country) {
        if (std::strcmp(*country, region) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> NativeLanguageName(std::string_view languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage() || !HasKnownRegion(locale)) return std::nullopt;
    const icu::Locale neutral = NeutralOf(locale);
    if (!HasDataFor(neutral)) return std::nullopt;

    icu::UnicodeString name;
    neutral.getDisplayName(neutral, name);
    std::string utf8;
    return name.toUTF8String(utf8);
}

}  // namespace Platform
