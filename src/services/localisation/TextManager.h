#pragma once

#include "core/facade/access/LocalisationAccess.h"
#include "engine/scene/lifetime/AppState.h"
#include "services/localisation/LocalisationManager.h"

namespace TQLocalisation::Localisation {

/// The localisation service: the texts of the device's language.
class TextManager final : public TQCore::LocalisationAccess {
public:
    static constexpr auto DEBUG_MISSING_STRING_TEXT = "_0_";
    static constexpr auto ELLIPSIS = "...";
    static constexpr auto EDITOR_LANG_ID = "EDITOR_LANG_ID";

    struct Switches : Engine::AppState<Switches> {
        /// Every text reads "_0_", which shows up those on screen that do not come from a language file.
        bool DEBUG_TEST_MISSING_STRINGS = false;
    };

    void Initialise();

    std::string Get(std::string_view key) const;
    bool Contains(std::string_view key) const { return m_localisation.ContainsKey(key); }

    /// Lists of texts.
    std::string Get(std::string_view key, int index) const;
    std::string GetRandom(std::string_view arrayKey) const;
    std::vector<std::string> GetAll(std::string_view key) const { return m_localisation.GetArray(key); }
    int Count(std::string_view key) const { return m_localisation.GetArrayCount(key); }

    std::string GetLocalisedString(std::string_view key) const override { return Get(key); }
    void SetCurrentLanguage(const std::string& deviceLanguage) override { m_localisation.SetLanguage(deviceLanguage); }

private:
    LocalisationManager m_localisation;
};

}  // namespace TQLocalisation::Localisation
