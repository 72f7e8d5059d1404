/*
 * Changes the balance of the bank and checks what listeners hear, what survives a restart and what
 * the coin widget shows on its way to a new balance. The widget is a spawned object called
 * "Coins", and Watch collects its texts as they change.
 */
#include "gameplay_kit/currency/SimpleBank.h"
#include "support/AppTest.h"

namespace TQGameplay {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

class BankTest : public Testing::AppTest {
protected:
    static SimpleBank& Bank() { return SimpleBank::Instance(); }

    /// The next texts that the widget shows.
    std::vector<std::string> Watch(size_t count) {
        std::vector<std::string> shown{TextOf("Coins")};
        // Repeated texts are left out. If the text stops changing, RunUntil gives up and the list
        // comes back shorter than asked.
        while (shown.size() < count && RunUntil([&] { return TextOf("Coins") != shown.back(); }))
            shown.push_back(TextOf("Coins"));
        return shown;
    }
};

TEST_F(BankTest, OnlyAPurchaseMindsTheBalanceAndEveryChangeIsAnnouncedAndKept) {
    Start();
    std::vector<int64_t> announced;
    SimpleBank::MoneyValueChanged().Add(&Spawn("{}"), [&](int64_t balance) { announced.push_back(balance); });

    Bank().AddMoney(50);
    EXPECT_FALSE(Bank().Purchase(60));
    EXPECT_TRUE(Bank().Purchase(50));
    Bank().AddMoney(-20);
    Bank().OverrideMoney(5'000'000'000);
    // The first 0 comes before any change. The refused purchase of 60 announces nothing, while
    // AddMoney may take the balance below zero.
    EXPECT_THAT(announced, ElementsAre(0, 50, 0, -20, 5'000'000'000));

    Restart();
    EXPECT_EQ(Bank().Money(), 5'000'000'000);
}

TEST_F(BankTest, TheWidgetRollsAQuarterOfTheWayAtATimeAndStartsAnewFromItsTarget) {
    Start();
    Spawn(
        R"({"name": "Coins", "components": {"Text": {}, "CoinWidget": {"currentMoney": ".", "currencyPrefix": "$"}}})");
    Step();
    Bank().AddMoney(100);
    // Each step covers a quarter of what is left: 25, then 25 + 75 / 4 = 43.75, then 57.8, shown
    // without decimals.
    EXPECT_THAT(Watch(4), ElementsAre("$0", "$25", "$43", "$57"));
    // The widget was still at $57. A new change makes it jump to the old target of $100 and roll
    // from there.
    Bank().AddMoney(-3);
    EXPECT_THAT(Watch(4), ElementsAre("$100", "$99", "$98", "$97"));
}

TEST_F(BankTest, ALocalisedWidgetGroupsItsDigitsAndSurvivesASpeedOfZero) {
    Start();
    Spawn(R"({"name": "Coins", "components": {"Text": {},
        "CoinWidget": {"currentMoney": ".", "localised": true, "valueInterpSpeed": 0}}})");
    Step();
    Bank().AddMoney(1'234'567);
    // A speed of zero goes to the target in one step.
    EXPECT_THAT(Watch(2), ElementsAre("0", "1,234,567"));
}

}  // namespace
}  // namespace TQGameplay
