/*
 * Covers how a device language is matched to a text file, how dotted keys find their texts, and
 * what is left after a faulty file. The Languages tests write their own files into a temporary
 * folder that stands in for the app's assets, then load them through SetLanguage. The last test
 * uses the real English texts instead, and scans the sources and assets for keys that they lack.
 */
#include <fstream>
#include <regex>

#include "platform/data/CompositeFormat.h"
#include "services/localisation/TextManager.h"
#include "support/EngineTest.h"
#include "support/Folders.h"

namespace TQLocalisation::Localisation {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr auto NOT_FOUND = LocalisationManager::FALLBACK_TEXT;

class Languages : public Testing::EngineTest {
protected:
    // Replaces the base fixture's runtime with one that has the temporary folder as its only asset
    // folder, so just the languages that a test ships can be found.
    Languages() {
        m_runtime.reset();
        m_runtime.emplace(std::vector{m_assets.Path()});
        std::filesystem::create_directories(m_assets.Path() / "Configs/Localisation");
    }

    // The text is put in as raw JSON. The locale inside the file follows the id unless a test
    // gives another one, to make the two disagree.
    void Ship(const std::string& id, std::string_view text, const char* locale = nullptr, int version = 1) {
        std::ofstream(m_assets.Path() / "Configs/Localisation" / ("Localisation_" + id + ".txt"))
            << fmt::format(R"({{"version": {}, "locale": "{}", "text": {}}})", version, locale ? locale : id, text);
    }

    Testing::TemporaryFolder m_assets;
    LocalisationManager m_texts;
};

TEST_F(Languages, ARegionFallsBackToItsLanguageAndThenToEnglish) {
    EXPECT_EQ(m_texts.GetString("Hi"), NOT_FOUND);
    for (const char* id : {"en", "pt", "zh_Hant"}) Ship(id, fmt::format(R"({{"Hi": "{}"}})", id));
    // The file name says de but its locale says nl, so it is not accepted.
    Ship("de", R"({"Hi": "misfiled"})", "nl");
    // The order of the rows matters: de finds only the misfiled file and keeps the language of the
    // row before it, pt. A region is cut off at the underscore, so pt_BR gives pt, while _pt has
    // no language before it and ends at en.
    for (const auto& [device, chosen] : {std::pair{"pt_BR", "pt"},
                                         {"fr_FR", "en"},
                                         {"zh_Hant", "zh_Hant"},
                                         {"_pt", "en"},
                                         {"pt", "pt"},
                                         {"de", "pt"},
                                         {"", "en"}}) {
        m_texts.SetLanguage(device);
        EXPECT_EQ(m_texts.GetString("Hi"), chosen) << device;
    }
}

TEST_F(Languages, OnlyANewerVersionReplacesALoadedLanguage) {
    // Version 2 arrives while 3 is loaded and is ignored; 4 then takes over.
    for (const auto& [shipped, current] : {std::pair{3, 3}, {2, 3}, {4, 4}}) {
        Ship("en", "{}", "en", shipped);
        m_texts.SetLanguage("en");
        EXPECT_EQ(m_texts.GetCurrentVersion(), current);
    }
}

TEST_F(Languages, DottedKeysWalkGroupsToTextsAndLists) {
    Ship("en", R"({"Tips": ["top"], "A": {"Other": {"X": "x"}, "B": {"Text": "deep", "Tips": ["one", "two"]}}})");
    m_texts.SetLanguage("en");
    EXPECT_EQ(m_texts.GetString("A.B.Text"), "deep");
    // These miss in different ways: an empty key, a key that stops at a group, one that goes on
    // past a text, a trailing dot, a missing group, and a list asked for as a text.
    for (const char* key : {"", "A", "A.B", "A.B.Text.Extra", "A.B.Text.", "A.Missing.Text", "A.B.Tips"}) {
        EXPECT_EQ(m_texts.GetString(key), NOT_FOUND) << key;
    }
    EXPECT_THAT(m_texts.GetArray("A.B.Tips"), ElementsAre("one", "two"));
    // With a single entry the random choice is certain.
    EXPECT_EQ(m_texts.GetArrayRandomEntry("Tips"), "top");
    EXPECT_EQ(m_texts.GetArrayRandomEntry("None"), NOT_FOUND);
    EXPECT_FALSE(m_texts.ContainsKey("A.B"));
}

TEST_F(Languages, WhatComesBeforeAFaultIsKept) {
    // The number in List is the fault, as a text is due there. Before was read ahead of it and
    // stays, After comes later and is lost.
    Ship("en", R"({"A": {"Before": "kept", "List": [1]}, "After": "lost"})");
    Ship("fr", "{broken");
    m_texts.SetLanguage("fr");
    EXPECT_EQ(m_texts.GetString("A.Before"), "kept");
    EXPECT_EQ(m_texts.GetString("After"), NOT_FOUND);
    const auto complaint = StartsWith("The text file is not in JSON format, ");
    // One complaint for the French file, and one for the English file it falls back to.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(complaint, complaint));
}

TEST_F(Languages, ATextWithAFaultyPlaceholderIsShownAsItStands) {
    EXPECT_EQ(Platform::FormatCompositeOrKeep("{0:n0} gems", {1200}), "1,200 gems");
    // The first asks for an argument that was not given, the second never closes its brace.
    for (const char* faulty : {"{1} gems", "{0 gems"}) EXPECT_EQ(Platform::FormatCompositeOrKeep(faulty, {1}), faulty);
}

using English = Testing::EngineTest;

TEST_F(English, HasEveryKeyThatTheCodeOrATemplateNames) {
    TextManager texts;
    texts.SetCurrentLanguage("en");
    // Matches only a whole quoted string of two parts. Group 1 is the key, group 2 the part before
    // the dot.
    const std::regex dottedKey(R"re("((\w+)\.\w+)")re");
    int checked = 0;
    for (const char* folder : {"src", "assets"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / folder)) {
            const auto extension = file.path().extension();
            if (extension != ".h" && extension != ".cpp" && extension != ".json") continue;
            std::ifstream stream(file.path());
            for (std::string line; std::getline(stream, line);) {
                // Spares the slow regular expression on lines that cannot hold a key.
                if (line.find('"') == std::string::npos || line.find('.') == std::string::npos) continue;
                // A string on such a line is taken for a key even if its group is unknown, so a
                // misspelt group is caught too.
                const bool looksUp = line.find("stringKey") != line.npos || line.find("GetLocalised") != line.npos;
                for (std::sregex_iterator match(line.begin(), line.end(), dottedKey), end; match != end; ++match) {
                    const std::string key = match->str(1);
                    // Animation tracks have the same form, but their property is in lower case.
                    const bool inKnownGroup = texts.Contains(match->str(2)) && std::isupper(key[match->length(2) + 1]);
                    if (!looksUp && !inKnownGroup) continue;
                    EXPECT_NE(texts.Get(key), NOT_FOUND) << key << " in " << file.path();
                    ++checked;
                }
            }
        }
    }
    // Without this the test would also pass if the scan found no keys at all.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace TQLocalisation::Localisation
