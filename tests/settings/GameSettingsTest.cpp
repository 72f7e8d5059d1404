/*
 * Checks how a settings document is parsed, taken through its disk form and compared by age. The
 * first test loads the built-in document through the interface component and walks it beside what
 * the parser kept. The others build small documents from inline JSON with `Parsed` and look at
 * single fields.
 */
#include "settings/GameSettings.h"

#include "settings/GameSettingsInterface.h"
#include "settings/blocks/core/RatingsSettings.h"
#include "settings/blocks/game/GameplaySettings.h"
#include "settings/blocks/tracking/GDPR.h"
#include "support/EngineTest.h"

namespace {

using Platform::Json;
using Platform::JsonTable;
using TQGameSettings::GameSettings::GameSettings;
using SettingsDocument = Testing::EngineTest;

// The top of `json` must be an object, since the table is dereferenced unchecked. The parsed value
// is a temporary that lives until `ParseResponse` has returned.
std::shared_ptr<GameSettings> Parsed(std::string_view json) {
    const auto document = std::make_shared<GameSettings>();
    document->ParseResponse(*Platform::ParseJson(json).If<JsonTable>());
    return document;
}

/// Fails for a key or a value of `given` that did not arrive in `read`.
void ExpectRead(const Json& given, const Json& read, const std::string& path) {
    // The walk follows `given` alone, so further keys in `read`, such as defaults, go unnoticed.
    if (const auto* table = given.If<JsonTable>()) {
        for (const auto& [key, value] : *table) {
            // A failed ASSERT leaves only this call: the rest of this table is skipped, while the
            // callers go on with their own keys. It also guards the dereference below.
            ASSERT_TRUE(read.Find(key)) << "unknown key " << path << "/" << key;
            ExpectRead(value, *read.Find(key), path + "/" + key);
        }
    } else if (const auto* list = given.If<Platform::JsonList>()) {
        const auto* readList = read.If<Platform::JsonList>();
        ASSERT_TRUE(readList && readList->size() == list->size()) << path;
        for (size_t i = 0; i < list->size(); ++i) ExpectRead((*list)[i], (*readList)[i], path);
    } else if (given.Number() && read.Is<float>()) {
        // A value such as 0.1 changes when it is held as a float, so both sides are compared as
        // floats and not as text.
        EXPECT_FLOAT_EQ(*read.If<float>(), static_cast<float>(*given.Number())) << path;
    } else {
        EXPECT_EQ(Platform::WriteJson(read), Platform::WriteJson(given)) << path;
    }
}

// A null stands for an absent block at any depth of nested tables; lists are not entered.
void ExpectEveryBlock(const JsonTable& diskForm) {
    for (const auto& [key, value] : diskForm) {
        EXPECT_FALSE(value.IsNull()) << key << " is absent";
        if (const auto* block = value.If<JsonTable>()) ExpectEveryBlock(*block);
    }
}

// The parser passes over a misspelt key or a value of the wrong kind in silence, so this is what guards the file.
TEST_F(SettingsDocument, TheBuiltInOneHasEveryBlockAndNothingUnread) {
    auto& object =
        Spawn(R"({"components": {"GameSettingsInterface": {"gameSettingsScriptable": "Configs/GameSettings"}}})");
    const auto document = object.GetComponent<TQGameSettings::Interface::GameSettingsInterface>()->GetGameSettings();

    ExpectRead(*Engine::Assets::Get().Document("Configs/GameSettings"), document->GenerateHashTable(), "");
    ExpectEveryBlock(document->WriteDiskForm());
    EXPECT_TRUE(document->IsNewer(nullptr));
}

TEST_F(SettingsDocument, MissingKeysKeepDefaultsAndMissingBlocksStayAbsentThroughTheDisk) {
    GameSettings document;
    // The document is parsed, written and read into a second one, so each check below covers both
    // directions. The empty `euCountries` must leave 29 entries and not none, and the empty
    // `ftueTriggers` and `crossPromotionSettings` must come out as absent.
    document.ReadDiskForm(Parsed(R"({"gdpr": {"enabled": true, "euCountries": []}, "crossPromotionSettings": {},
        "gameplaySettings": {"ftueTriggers": {}, "skipFailCount": 1}, "analyticsSampling": {}})")
                              ->WriteDiskForm());

    EXPECT_TRUE(document.gdpr->enabled);
    EXPECT_EQ(document.gdpr->euCountries.size(), 29u);
    EXPECT_EQ(document.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(document.gameplaySettings->skipFailCount, 1);
    EXPECT_EQ(document.gameplaySettings->snapAngle, 11.25f);
    EXPECT_TRUE(document.analitycsSamplingSettings);
    EXPECT_FALSE(document.gameplaySettings->ftueTriggers);
    EXPECT_FALSE(document.crossPromotionSettings);
    EXPECT_EQ(document.GetInterstitialGlobalCoolDown(), 0);
}

TEST_F(SettingsDocument, OnlyALaterOneOfThisGameIsNewer) {
    const auto cached = Parsed(R"({"gameID": "trackmire", "updated_on": 100})");
    // Against a cached 100, 101 is newer and an equal 100 is not. Another game's 200 is refused in
    // spite of its later time.
    EXPECT_TRUE(Parsed(R"({"gameID": "trackmire", "updated_on": 101})")->IsNewer(cached.get()));
    EXPECT_FALSE(Parsed(R"({"gameID": "trackmire", "updated_on": 100})")->IsNewer(cached.get()));
    EXPECT_FALSE(Parsed(R"({"gameID": "other", "updated_on": 200})")->IsNewer(cached.get()));
}

}  // namespace
