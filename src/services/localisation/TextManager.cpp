/*
 * Puts a debug switch in front of the localisation lookups: while it is on, the getters return one
 * fixed text, so text that still reads normally did not come through them.
 */
#include "services/localisation/TextManager.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"

namespace TQLocalisation::Localisation {
namespace {

bool HidesTexts() {
    return TextManager::Switches::Get().DEBUG_TEST_MISSING_STRINGS;
}

}  // namespace

void TextManager::Initialise() {
    // Until this has run there is no current language, and lookups give the fallback text.
    SetCurrentLanguage(TQCore::Vodevudu::Core()->DeviceGetLanguageCode());
}

std::string TextManager::Get(std::string_view key) const {
    return HidesTexts() ? DEBUG_MISSING_STRING_TEXT : m_localisation.GetString(key);
}

std::string TextManager::Get(std::string_view key, int index) const {
    // The switch is tested first, so a bad index does not throw while it is on.
    return HidesTexts() ? DEBUG_MISSING_STRING_TEXT : m_localisation.GetArrayEntry(key, index);
}

std::string TextManager::GetRandom(std::string_view arrayKey) const {
    return HidesTexts() ? DEBUG_MISSING_STRING_TEXT : m_localisation.GetArrayRandomEntry(arrayKey);
}

}  // namespace TQLocalisation::Localisation
