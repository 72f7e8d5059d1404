/*
 * Resolves a language id to a loaded language and serves texts and lists from it. SetLanguage asks
 * ChooseLanguage for an id, which reads files into the map on the way, and then points the current
 * language at the map's entry. Lookups go through that pointer and return copies, with a fallback
 * text or an empty list when there is no language or no such key.
 */
#include "services/localisation/LocalisationManager.h"

#include <fmt/format.h>

#include "engine/scene/assets/Assets.h"
#include "engine/scene/loop/Random.h"

namespace TQLocalisation::Localisation {

void LocalisationManager::SetLanguage(const std::string& id) {
    const auto language = m_languages.find(ChooseLanguage(id));
    // The pointer stays valid while more languages are loaded, because std::map does not move its
    // elements. If the chosen language could not be loaded, the current one stays.
    if (language != m_languages.end()) m_currentLanguage = &language->second;
}

std::string LocalisationManager::ChooseLanguage(const std::string& id) {
    // Reading comes first, so that a newer file can replace a loaded language. A false from it may
    // only mean that the loaded version is recent enough, hence the second test.
    const auto available = [this](const std::string& each) { return ReadLanguageFile(each) || DoLanguageExist(each); };
    if (available(id)) return id;
    // "pt_BR" gives "pt". Without an underscore the base equals the id, and the next line skips a
    // second try.
    const std::string base = id.substr(0, id.find('_'));
    if (!base.empty() && base != id && available(base)) return base;
    if (!DoLanguageExist(DEFAULT_LANGUAGE_ID)) ReadLanguageFile(DEFAULT_LANGUAGE_ID);
    return DEFAULT_LANGUAGE_ID;
}

bool LocalisationManager::ReadLanguageFile(const std::string& id) {
    const std::string path = fmt::format("{}/{}{}{}", FILEFOLDER, BASEFILENAME, id, FILEEXTENSION);
    if (!Engine::Assets::Get().FindFile(path)) return false;
    const auto language = LocalisedLanguage::Parse(Engine::Assets::Get().ReadFile(path));
    if (!language) return false;

    const auto loaded = m_languages.find(language->ID());
    if (loaded != m_languages.end() && loaded->second.Version() >= language->Version()) return false;
    // Assigning to an existing entry keeps its address, so a current language that is reloaded
    // shows its new texts at once.
    m_languages.insert_or_assign(language->ID(), *language);
    return true;
}

std::string LocalisationManager::GetString(std::string_view key) const {
    const std::string* text = m_currentLanguage ? m_currentLanguage->FindString(key) : nullptr;
    return text ? *text : FALLBACK_TEXT;
}

const std::vector<std::string>* LocalisationManager::FindArray(std::string_view key) const {
    return m_currentLanguage ? m_currentLanguage->FindArray(key) : nullptr;
}

std::vector<std::string> LocalisationManager::GetArray(std::string_view key) const {
    const auto* array = FindArray(key);
    return array ? *array : std::vector<std::string>{};
}

int LocalisationManager::GetArrayCount(std::string_view key) const {
    const auto* array = FindArray(key);
    return array ? static_cast<int>(array->size()) : 0;
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const {
    const auto* array = FindArray(key);
    return array ? array->at(static_cast<size_t>(index)) : FALLBACK_TEXT;
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    const int count = GetArrayCount(key);
    // An empty list gets the fallback as well, since it has no index to draw.
    return count > 0 ? GetArrayEntry(key, Engine::Random::Range(0, count)) : FALLBACK_TEXT;
}

}  // namespace TQLocalisation::Localisation
