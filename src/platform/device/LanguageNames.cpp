#include "platform/device/LanguageNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstring>
#include <span>

namespace Platform {
namespace {

/// The tag without its region and variants.
icu::Locale NeutralOf(const icu::Locale& locale) {
    std::string name = locale.getLanguage();
    if (*locale.getScript()) name += std::string("_") + locale.getScript();
    return icu::Locale(name.c_str());
}

bool HasDataFor(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    return std::ranges::any_of(std::span(available, static_cast<size_t>(count)), [&](const icu::Locale& each) {
        return std::strcmp(each.getName(), locale.getName()) == 0;
    });
}

}  // namespace

std::optional<std::string> NativeLanguageName(std::string_view languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage()) return std::nullopt;
    const icu::Locale neutral = NeutralOf(locale);
    if (!HasDataFor(neutral)) return std::nullopt;

    icu::UnicodeString name;
    neutral.getDisplayName(neutral, name);
    std::string utf8;
    return name.toUTF8String(utf8);
}

}  // namespace Platform
