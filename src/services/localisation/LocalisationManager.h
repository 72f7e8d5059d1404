#pragma once

#include "services/localisation/LocalisedLanguage.h"

namespace TQLocalisation::Localisation {

/// Loads languages as they are asked for, and answers lookups from the current one.
class LocalisationManager {
public:
    static constexpr auto FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr auto DEFAULT_LANGUAGE_ID = "en";
    static constexpr auto FILEFOLDER = "Configs/Localisation";
    static constexpr auto BASEFILENAME = "Localisation_";
    static constexpr auto FILEEXTENSION = ".txt";

    /// Tries the id, then its part before the "_", then English.
    void SetLanguage(const std::string& id);
    void SetCurrentLanguage(const std::string& id) { SetLanguage(id); }
    /// False when there is no such file, or its language is already loaded in a version at least as new.
    bool ReadLanguageFile(const std::string& id);
    bool DoLanguageExist(const std::string& id) const { return m_languages.contains(id); }
    /// 0 without a language.
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

    std::string GetString(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return m_currentLanguage && m_currentLanguage->ContainsKey(key); }

    std::vector<std::string> GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const;
    /// Throws for an index outside a list that exists.
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

private:
    std::string ChooseLanguage(const std::string& id);
    const std::vector<std::string>* FindArray(std::string_view key) const;

    std::map<std::string, LocalisedLanguage> m_languages;
    const LocalisedLanguage* m_currentLanguage = nullptr;
};

}  // namespace TQLocalisation::Localisation
