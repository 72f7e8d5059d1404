#include <gmock/gmock.h>

#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/market/Currencies.h"
#include "backend/requests/market/MarketEvents.h"
#include "backend/requests/market/MarketManager.h"
#include "backend/requests/market/calls/BankServer.h"
#include "backend/requests/market/records/Bank.h"
#include "services/ServiceTest.h"

namespace Testing {
namespace {

using namespace TQMarket::Market;
using namespace TQServer::Requests;
using Currencies::CURRENCY_COINS;
using Texts = std::vector<std::string>;
using TQServer::Server::Response;

constexpr auto CATALOGUE = R"({
  "hits": [
    {"object_id": "i1", "object_type": "inventory_item", "code": "cap", "client_id": "Hat", "item_category_id": "c1",
     "item_rarity_id": "unknown"},
    {"object_id": "stray", "object_type": "currency"},
    {"object_id": "i2", "object_type": "inventory_item", "code": "crown", "client_id": "Hat", "item_category_id": "c1",
     "item_rarity_id": "r2", "inventory_group_id": "g1", "purchase_rules": [{"object_id": "p1", "quantity": 3}]},
    {"object_id": "i3", "object_type": "inventory_item", "code": "boot", "item_rarity_id": "r1"}],
  "helpers": [
    {"object_id": "g1", "object_type": "inventory_group", "code": "royal"},
    {"object_id": "c1", "object_type": "inventory_item_category", "code": "hats"},
    {"object_id": "r1", "object_type": "item_rarity", "code": "rare"},
    {"object_id": "r2", "object_type": "item_rarity", "code": "rare", "weight": 0.25}]})";

struct Teller : Engine::Tracked, BankServer::IDelegate {
    void GetBankSuccess(const Response& handler) override { bank = handler->GetHitFromIndex<Bank>(0); }
    void GetBankCacheSuccess(const Response&) override {}
    void GetBankFail() override { ADD_FAILURE(); }
    void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& all) override { currencies = all; }
    void GetCurrenciesFail() override { ADD_FAILURE(); }

    std::shared_ptr<Bank> bank;
    std::vector<std::shared_ptr<Currency>> currencies;
};

/// The market in the whole app, against the local backend.
class MarketTest : public ServiceTest {
protected:
    MarketTest() { Patch("Backend/InventoryItems", CATALOGUE); }

    static MarketManager& Market() { return Engine::State<MarketManager>(); }
    static ItemPtr Crown() { return Market().GetInventoryItemWithCode("crown"); }
    static int32_t Crowns() { return Market().GetPlayerInventoryQuantityOfInventoryItem(Crown()); }
    static int32_t PendingCoins() { return Market().GetBalanceForCurrency(CURRENCY_COINS); }
    static void Earn(int32_t coins, int32_t crowns) {
        Market().DoCurrencyTransaction(CURRENCY_COINS, coins, "test");
        Market().DoInventoryTransaction(Crown(), crowns);
    }

    static Texts Codes(const std::vector<ItemPtr>& items) {
        Texts codes;
        for (const ItemPtr& item : items) codes.push_back(item->code);
        return codes;
    }

    void Settle() { RunFor(2s); }
    void StartAndSettle() {
        Restart();
        Settle();
    }

    int32_t BankedCoins() {
        Teller teller;
        BankServer(&teller).GetBank(0);
        EXPECT_TRUE(RunUntil([&] { return teller.bank != nullptr; }));
        return teller.bank ? teller.bank->balances.FindOrAdd(CURRENCY_COINS) : -1;
    }

    /// The backend gets each upload, and the game a broken connection.
    void LoseAnswersToUploads() {
        m_intercept = [this](const Platform::HttpRequest& request, const Platform::HttpCallback& answer) {
            if (m_forwarding || request.url.find("/partial-online-data") == std::string::npos) return false;
            m_forwarding = true;
            Engine::State<Platform::Http>().Transport()->Send(request, [](const auto&) {});
            m_forwarding = false;
            answer(Platform::HttpResponse::Failure("Connection reset"));
            return true;
        };
    }

    bool m_forwarding = false;
};

TEST_F(MarketTest, TheCatalogueArrivesWithTheNewPlayerAndIsKeptForOfflineStarts) {
    Start();
    EXPECT_EQ(Crown(), nullptr);
    EXPECT_EQ(Market().GetInventoryCategoryCode("c1"), "");
    EXPECT_FALSE(Market().PlayerOwnsInventoryItem(nullptr));
    Settle();
    SetReachable(false);
    Restart();

    ASSERT_NE(Crown(), nullptr);
    EXPECT_EQ(Crown()->purchaseRules.at(0)->quantity, 3);
    EXPECT_EQ(Crown()->purchaseRules.at(0)->objectID, "");
    EXPECT_EQ(Market().GetInventoryItemWithClientID("Hat")->code, "cap");
    EXPECT_EQ(Market().GetInventoryItemGroupWithGroupID(Crown()->groupId)->code, "royal");
    EXPECT_EQ(Market().GetInventoryCategoryCode(Crown()->categoryID), "hats");
    EXPECT_EQ(Market().GetInventoryItemRarietyWithClientID("Hat")->weight, 0.25f);
    EXPECT_EQ(Codes(Market().GetInventoryItemsByCategory("hats")), (Texts{"cap", "crown"}));
    EXPECT_EQ(Codes(Market().GetInventoryItemsByRarity("rare")), Texts{"crown"});
    EXPECT_EQ(Codes(Market().GetInventoryItemsByCategory("gloves")), Texts{});
    EXPECT_EQ(Codes(Market().GetInventoryItemsByRarity("common")), Texts{});
}

TEST_F(MarketTest, AFreshCatalogueReplacesTheCachedOneAndOnlyAFreshInventoryIsAnnounced) {
    StartAndSettle();
    Patch("Backend/InventoryItems", R"({"hits": []})");
    Texts heard;
    BeforeEveryStart([&] {
        auto& events = TQMarket::Events::MarketEvents::Get();
        events.InventoryItemsFetched.Add(this, [&] { heard.emplace_back(Crown() ? "crown" : "no crown"); });
        events.InventoryFetched.Add(this, [&] { heard.emplace_back("inventory"); });
    });
    StartAndSettle();
    EXPECT_EQ(heard, (Texts{"crown", "no crown", "inventory"}));
}

TEST_F(MarketTest, TheBackendListsTheCoin) {
    StartAndSettle();
    Teller teller;
    BankServer(&teller).GetCurrencies();
    Settle();
    ASSERT_EQ(teller.currencies.size(), 1u);
    EXPECT_EQ(teller.currencies[0]->code, CURRENCY_COINS);
}

TEST_F(MarketTest, EveryCurrencyTransactionIsReportedWithItsNewBalance) {
    StartAndSettle();
    for (const int32_t amount : {30, 0, -35}) Market().DoCurrencyTransaction(CURRENCY_COINS, amount, "chest");
    const auto logged = [&](const char* key) { return Platform::WriteJson(Logged("currency_transaction", key)); };
    EXPECT_EQ(logged("game_currency_adjustment"), "[30,0,-35]");
    EXPECT_EQ(logged("game_currency_balance"), "[30,30,0]");
    EXPECT_EQ(logged("game_currency_context"), R"(["chest","chest","chest"])");
}

TEST_F(MarketTest, OfflineChangesCountAtOnceAndReachTheBackendAfterARestart) {
    StartAndSettle();
    SetReachable(false);
    Earn(-5, -2);
    EXPECT_EQ(PendingCoins(), 0);
    EXPECT_EQ(Crowns(), -2);
    EXPECT_TRUE(Market().PlayerOwnsInventoryItem(Crown()));
    Earn(30, 5);
    EXPECT_EQ(PendingCoins(), 25);

    SetReachable(true);
    StartAndSettle();
    EXPECT_EQ(PendingCoins(), 0);
    EXPECT_EQ(BankedCoins(), 25);
    EXPECT_EQ(Crowns(), 3);
}

TEST_F(MarketTest, ConfirmedItemsOutlastACrashWithoutTheNetwork) {
    StartAndSettle();
    Earn(0, 2);
    Settle();
    EXPECT_EQ(Crowns(), 2);
    Kill();
    SetReachable(false);
    Start();
    EXPECT_EQ(Crowns(), 2);
}

TEST_F(MarketTest, ALostAnswerLosesNothingAndAppliesNothingTwice) {
    StartAndSettle();
    const std::pair<const char*, std::function<void()>> sequels[] = {
        {"the client retries", [] {}}, {"the game restarts", [&] { Restart(); }}, {"the game crashes", [&] {
                                                                                       Kill();
                                                                                       Start();
                                                                                   }}};
    int32_t rounds = 0;
    for (const auto& [name, sequel] : sequels) {
        SCOPED_TRACE(name);
        LoseAnswersToUploads();
        Earn(100, 3);
        Earn(-10, -1);
        Settle();
        EXPECT_EQ(PendingCoins(), 90);
        EXPECT_EQ(BankedCoins(), rounds * 89 + 90);

        m_intercept = nullptr;
        sequel();
        Earn(-1, -1);
        Settle();
        ++rounds;
        EXPECT_EQ(BankedCoins(), rounds * 89);
        EXPECT_EQ(Crowns(), rounds);
    }
}

}  // namespace
}  // namespace Testing
