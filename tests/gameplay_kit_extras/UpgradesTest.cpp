/*
 * Covers upgrades from the price curve to the shop button. The first tests feed settings to
 * UpgradeManager and read back costs, values and texts; the later ones open a shop card, press it
 * and watch money, hints and video offers. Register has to come before a name is used, and a saved
 * level takes precedence over the starting level passed to it. Opening the shop again matters in
 * itself, since hints and offers depend on how often the card was seen.
 */
#include "core/facade/Tarvok.h"
#include "engine/ui/Canvas.h"
#include "game/stage/GameplayEvents.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "gameplay_kit_extras/upgrades/UpgradeManager.h"
#include "services/analytics/DebugProvider.h"
#include "settings/blocks/game/UpgradeSettings.h"
#include "support/GameplayKitTest.h"
#include "support/Screenshot.h"

using namespace Trackmire;

namespace TQGameplay {
namespace {

using testing::ElementsAre;

struct Upgrades : Testing::GameplayKitTest {
    Upgrades() { StartKit(); }

    static UpgradeManager& Manager() { return UpgradeManager::Instance(); }
    static int Level() { return Manager().GetLevel("Range"); }

    // Goes through the engine's own field reader, so the data is built as it would be from an
    // asset.
    static std::shared_ptr<const UpgradeData> Asset(std::string_view json) {
        std::shared_ptr<const UpgradeData> data;
        Engine::ReadField(Platform::ParseJson(json), data, {});
        return data;
    }

    /// Costs 1,000, 1,500 and so on.
    static UpgradeData::UpgradeSettings Block() {
        UpgradeData::UpgradeSettings block;
        // Fills the block through its response parser instead. The values run 0.1, 0.4, 0.7, and
        // the cap is level 2.
        block.ParseResponse(
            *Platform::ParseJson(R"({"upgradeName": "RANGE", "costFormat": "${0}", "benefitFormat": "{0}m",
            "cost": {"initialValue": 1000, "increaseValue": 500, "videoRewardAdLocation": "upgrade"},
            "value": {"initialValue": 0.1, "increaseValue": 0.3}, "levelCapSettings": {"isCapped": true, "maxLevel": 2}})")
                 .If<Platform::JsonTable>());
        return block;
    }

    void OpenShop() {
        // The old card must be gone at once, or lookups by name could find its buttons instead of
        // the new ones.
        if (m_card) m_card->DestroyImmediately();
        m_card =
            &Spawn(R"({"template": "Prefabs/Kit/UpgradeButton", "components": {"UpgradeButton": {"type": "Range"}}})",
                   &TQCore::Vodevudu::Core()->GetCanvas()->Object());
        Step(3);
    }

    Engine::Handle<Engine::SceneObject> m_card;
};

TEST_F(Upgrades, CurvesGiveCostsAndValues) {
    // Costs are whole numbers and values are not, so one curve gives two results. A linear cost
    // rounds its step first, halves to even: 2.5 becomes 2 and gives 104, 3.5 becomes 4 and gives
    // 108. The quadratic row is 1 + 0.5 * 9 = 5.5, and 5 as a cost. Exponential wins over
    // quadratic, 100 * 1.5 * 1.5 = 225, and manual entries win over both, with the last entry
    // serving higher levels. Costs too large for 64 bits stop at INT64_MAX.
    const struct {
        const char* curve;
        int level;
        int64_t cost;
        float value;
    } cases[] = {
        {R"("initialValue": 100, "increaseValue": 2.5)", 2, 104, 105},
        {R"("initialValue": 100, "increaseValue": 3.5)", 2, 108, 107},
        {R"("initialValue": 1, "increaseValue": 0.5, "quadratic": true)", 3, 5, 5.5f},
        {R"("initialValue": 100, "increaseValue": 1.5, "quadratic": true, "exponential": true)", 2, 225, 225},
        {R"("exponential": true, "manualEntry": [10, 12.9])", 7, 12, 12.9f},
        {R"("initialValue": 1, "increaseValue": 2, "exponential": true)", 100, INT64_MAX, 0x1p100f},
        {R"("initialValue": 1, "increaseValue": 1e30)", 2, INT64_MAX, 2e30f},
    };
    for (const auto& [curve, level, cost, value] : cases) {
        const auto data = Asset(fmt::format(R"({{"cost": {{{0}}}, "value": {{{0}}}}})", curve));
        EXPECT_EQ(data->GetCost(level), cost) << curve;
        EXPECT_FLOAT_EQ(data->GetValue(level, true), value) << curve;
    }
    // Levels past the end of a manual list are served by its last entry, but a negative one
    // throws.
    EXPECT_THROW(Asset(R"({"cost": {"manualEntry": [1]}})")->GetCost(-1), std::out_of_range);
}

TEST_F(Upgrades, AnInternalCapStopsOnlyTheValueAndTextsCanBeLocalised) {
    // The starting level, 9, is above the cap of 5. As the cap is internal, the upgrade does not
    // count as capped and the text still says 9, while the value stops at 5. Name and format are
    // text keys here.
    Manager().Register(
        "Range", Asset(R"({"name": "Gameplay.Boss", "benefitFormat": "Generic.Level", "value": {"increaseValue": 1},
        "levelCap": {"isCapped": true, "cappedInternal": true, "maxLevel": 5}})"),
        9);
    Manager().Configure(true);
    EXPECT_FALSE(Manager().IsAtLevelCap("Range"));
    EXPECT_EQ(Manager().GetValue("Range"), 5);
    EXPECT_EQ(Manager().GetValueFormatted("Range"), "LEVEL 9");
    EXPECT_EQ(Manager().GetName("Range"), "BOSS");
}

TEST_F(Upgrades, ALevelIsAnnouncedReportedAndKeptAndNamesAreChecked) {
    std::vector<std::string> heard;
    UpgradeManager::Events::Get().UpgradeUpgraded.Add(this, [&](const std::string& name) { heard.push_back(name); });
    TQAnalytics::Analytics::DebugProvider::Events::Get().DebugAnalyticSent.Add(
        this, [&](const Platform::JsonTable& event) { heard.push_back(Platform::WriteJson(event)); });
    Manager().Register("Range", Block(), 3);
    EXPECT_THROW(Manager().Register("Range", Block(), 0), std::invalid_argument);
    // Names are case sensitive, though analytics reports the name in lower case.
    EXPECT_THROW(Manager().Upgrade("range", false), std::out_of_range);
    Manager().Upgrade("Range", false);
    EXPECT_THAT(heard, ElementsAre("Range", testing::HasSubstr("\"range\"")));
    // Both listeners write to a local vector, so they are removed before the kit starts again.
    UpgradeManager::Events::Get().UpgradeUpgraded.RemoveAll(this);
    TQAnalytics::Analytics::DebugProvider::Events::Get().DebugAnalyticSent.RemoveAll(this);

    StartKit();
    // Starting at 0 has no effect: the saved level, 3 plus one upgrade, is kept.
    Manager().Register("Range", Block(), 0);
    EXPECT_EQ(Level(), 4);
}

TEST_F(Upgrades, TheButtonSellsUpToTheCapAndHintsUntilTheFirstPurchase) {
    auto block = Block();
    block.freeUpgradeAfterUpgrading = true;
    Manager().Register("Range", block, 0);
    OpenShop();
    // Without money the press must do nothing, and there is no hint for something that cannot be
    // bought.
    Press("Buy");
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(IsShowing("Hint"));

    // Enough for both levels, 1,000 + 1,500, with 100 to spare.
    SimpleBank::Instance().AddMoney(2600);
    Step();
    Testing::Snapshot("upgrade_affordable");
    EXPECT_TRUE(IsShowing("Hint"));
    Press("Buy");
    // The label counts from one, so level 1 reads "Level 2"; its value is 0.1 + 0.3 and its price
    // 1,000 + 500.
    EXPECT_THAT((std::array{TextOf("Name"), TextOf("Level"), TextOf("Value"), TextOf("Buy")}),
                ElementsAre("RANGE", "Level 2", "0.4m", "$1,500"));
    EXPECT_FALSE(IsShowing("Hint"));

    Press("Buy");
    // This press comes at the cap, so it may neither take the remaining 100 nor ask for a video.
    Press("Buy");
    RunFor(1.1s);
    Testing::Snapshot("upgrade_max");
    EXPECT_EQ(TextOf("Buy"), "MAX");
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(m_ads->RequestsAt("upgrade"), 0);
    EXPECT_FALSE(IsShowing("Buy/Icon"));
}

TEST_F(Upgrades, TheHintReturnsWhenAnAffordableUpgradeIsIgnored) {
    auto block = Block();
    // After the first purchase the hint stays away until the card has been seen twice while
    // affordable. The first reopening is one sighting, the second brings the hint back.
    block.cost->attemptsWhilstAvailableBeforeUpgradeHint = 2;
    Manager().Register("Range", block, 0);
    SimpleBank::Instance().AddMoney(9000);
    OpenShop();
    Press("Buy");
    OpenShop();
    EXPECT_FALSE(IsShowing("Hint"));
    OpenShop();
    EXPECT_TRUE(IsShowing("Hint"));
}

TEST_F(Upgrades, AVideoIsOfferedAfterEnoughPlaysAndSightingsAndOutlastsItsButton) {
    auto block = Block();
    // Both conditions must hold: one game played in this run and two sightings of a price the
    // player cannot pay.
    block.cost->numberOfUpgradesUnaffordableBeforeFreeOffer = 2;
    block.cost->gamesPlayedThisBootBeforeAdsOffered = 1;
    Manager().Register("Range", block, 0);
    const auto offeredOnOpening = [this] {
        OpenShop();
        return IsShowing("Buy/Icon");
    };
    EXPECT_FALSE(offeredOnOpening());
    // The sighting before this play does not count, so two more openings are needed.
    Tarvok::RecordNewPlay();
    EXPECT_FALSE(offeredOnOpening());
    EXPECT_TRUE(offeredOnOpening());
    Testing::Snapshot("upgrade_video");

    // A new game starts the count of sightings again.
    GameplayEvents::SendGameStartedEvent();
    EXPECT_FALSE(offeredOnOpening());
    EXPECT_TRUE(offeredOnOpening());
    Press("Buy");
    // The button goes while the video is still running, so the reward cannot depend on it.
    m_card->DestroyImmediately();
    m_ads->EndVideo(VideoResult::Finished);
    EXPECT_EQ(Level(), 1);
}

TEST_F(Upgrades, AFreeOfferFollowsAPurchaseButNoVideoPassesTheCap) {
    auto block = Block();
    block.freeUpgradeAfterUpgrading = true;
    block.cost->numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    Manager().Register("Range", block, 0);
    // The first press spends 1,000. The 20 left cannot pay 1,500, so the second press requests a
    // video.
    SimpleBank::Instance().AddMoney(1020);
    OpenShop();
    Press("Buy");
    Press("Buy");
    EXPECT_EQ(m_ads->RequestsAt("upgrade"), 1);
    // Reaches the cap while the video is running. Its reward then arrives too late and must not
    // lift the level to 3.
    Manager().Upgrade("Range", false);
    m_ads->EndVideo(VideoResult::Finished);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(TextOf("Level"), "MAX");
    OpenShop();
    EXPECT_FALSE(IsShowing("Buy/Icon"));
}

}  // namespace
}  // namespace TQGameplay
