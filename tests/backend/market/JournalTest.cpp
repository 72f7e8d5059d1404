#include <gmock/gmock.h>

#include "../client/ClientTest.h"
#include "backend/client/ServerEvents.h"
#include "backend/requests/market/MarketEvents.h"
#include "backend/requests/market/journal/MutationHistoryManager.h"
#include "platform/storage/Preferences.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace TQMarket::Market;
using Entries = std::vector<std::string>;

/// The journal alone. The test plays the backend.
class JournalTest : public ClientTest {
protected:
    JournalTest() { StartJournal(); }

    void StartJournal() {
        StartClient();
        Journal().Initialise();
    }
    static MutationHistoryManager& Journal() { return Engine::State<MutationHistoryManager>(); }
    static Preferences& Stored() { return Engine::State<Preferences>(); }
    static void Coins(int32_t amount) { EXPECT_TRUE(Journal().DoBankTransaction("coin", amount)); }
    static void Hats(int32_t amount) { EXPECT_TRUE(Journal().DoInventoryTransaction("hat", amount)); }

    /// The arguments of the upload that has started since the last call, or null.
    Json TakeUpload() {
        RunQueueCheck();
        const auto requests = std::exchange(m_requests, {});
        EXPECT_LE(requests.size(), 1u);
        if (requests.empty()) return nullptr;
        return *ParseJson(*Payload(requests[0]).At("request_data").If<std::string>()).Find("args");
    }

    /// Its entries, as "index:amount".
    Entries Uploaded() {
        const Json upload = TakeUpload();
        Entries entries;
        if (upload.IsNull()) return entries;
        for (const Json& entry : *upload.Find("queue")->If<JsonList>()) {
            entries.push_back(WriteJson(*entry.Find("mutation_index")) + ":" +
                              WriteJson(*entry.Find("parameters")->Find("amount")));
        }
        return entries;
    }

    void Confirm(int index) {
        const JsonTable record{{"object_id", "j"},
                               {"object_type", "mutation_history_data"},
                               {"updated_on", ++m_answers},
                               {"current_mutation_index", index}};
        Answer(200, Success(WriteJson(JsonTable{{"order", JsonList{"j"}}, {"hits", JsonTable{{"j", record}}}})));
    }

    /// The first change of a run goes at once. This gets it out of the way, as entry 1.
    void UploadFirstEntry() {
        Coins(1);
        ASSERT_EQ(Uploaded(), Entries{"1:1"});
        Confirm(1);
    }

    int m_answers = 0;
};

TEST_F(JournalTest, StoresAndUploadsEntriesInTheirAgreedForms) {
    EXPECT_EQ(Uploaded(), Entries{});
    UploadFirstEntry();
    int updates = 0;
    TQMarket::Events::MarketEvents::Get().CurrencyUpdated.Add(&Journal(), [&] { ++updates; });

    Hats(1);
    for (int i = 0; i < 3; ++i) Coins(10);
    EXPECT_FALSE(Journal().DoBankTransaction("coin", 0));
    EXPECT_FALSE(Journal().DoInventoryTransaction("hat", 0));
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Uploaded(), Entries{});
    EXPECT_EQ(Stored().GetString("transhist_transaction_3"),
              R"({"mutationIndex":3,"amount":30,"type":"transaction","description":"none;;","objectType":0,)"
              R"("objectKey":"coin"})");

    Journal().RequestSendToServer(true);
    EXPECT_EQ(TakeUpload(), ParseJson(R"({"limit": 1000, "sort_by": "new", "queue": [
        {"mutation_index": 2, "object_type": "base_inventory",
         "parameters": {"type": "transaction", "amount": 1, "description": null, "item_code": "hat"}},
        {"mutation_index": 3, "object_type": "bank",
         "parameters": {"type": "transaction", "amount": 30, "description": "none;;", "currency_code": "coin"}}],
        "returned_object_types": ["bank", "base_inventory"]})"));
}

TEST_F(JournalTest, AnUploadIsDueAfterASpendOrTenEntriesOrTenSeconds) {
    UploadFirstEntry();
    Coins(8);
    Coins(-5);
    EXPECT_EQ(Uploaded(), (Entries{"2:8", "3:-5"}));
    Confirm(3);

    for (int i = 0; i < 9; ++i) Hats(1);
    EXPECT_EQ(Uploaded(), Entries{});
    Hats(1);
    const int64_t started = EpochMilliseconds();
    EXPECT_EQ(Uploaded().size(), 10u);
    Confirm(13);

    AdvanceClock(std::chrono::milliseconds(started + 10'000 - EpochMilliseconds()));
    Coins(1);
    EXPECT_EQ(Uploaded(), Entries{});
    Coins(1);
    EXPECT_EQ(Uploaded(), Entries{"14:2"});
}

TEST_F(JournalTest, NothingMergesIntoAnEntryThatIsBeingUploaded) {
    UploadFirstEntry();
    SetReachable(false);
    Coins(-1);
    SetReachable(true);
    Coins(10);
    EXPECT_EQ(Uploaded(), (Entries{"2:-1", "3:10"}));
    Coins(7);
    Confirm(3);
    EXPECT_EQ(Journal().GetBankMutation("coin"), 7);
}

TEST_F(JournalTest, OnlyWhatIsConfirmedIsDroppedAndTheIndexStaysWithinTheJournal) {
    UploadFirstEntry();
    Hats(1);
    Coins(20);
    Hats(-3);
    ASSERT_EQ(Uploaded().size(), 3u);
    Confirm(3);
    EXPECT_FALSE(Stored().HasKey("transhist_transaction_3"));
    EXPECT_EQ(Journal().GetBankMutation("coin"), 0);
    EXPECT_EQ(Journal().GetInventoryMutation("hat"), -3);

    const std::function<void()> uselessAnswers[] = {[&] { Answer(500, "{}"); }, [&] { Answer(200, Success()); },
                                                    [&] { Confirm(-9); }};
    for (const auto& answer : uselessAnswers) {
        Journal().RequestSendToServer(true);
        ASSERT_EQ(Uploaded(), Entries{"4:-3"});
        answer();
        EXPECT_EQ(Stored().GetInt("last_transhist_transaction_id"), 3);
    }

    Coins(5);
    Journal().ClearQueue(1000);
    Coins(6);
    Coins(-1);
    EXPECT_EQ(Uploaded(), (Entries{"6:6", "7:-1"}));
}

TEST_F(JournalTest, ARestartUploadsWhatIsPendingAndSkipsWhatIsDamaged) {
    SetReachable(false);
    for (int amount = 1; amount <= 6; ++amount) amount % 2 ? Hats(amount) : Coins(amount);
    Stored().DeleteKey("transhist_transaction_1");
    Stored().SetString("transhist_transaction_3", "{");
    Stored().SetString("transhist_transaction_4", R"({"mutationIndex": 4, "amount": 4, "type": ""})");
    Quit();
    SetReachable(true);
    StartJournal();
    Coins(100);
    EXPECT_EQ(Uploaded(), (Entries{"2:2", "5:5", "6:6"}));
    Confirm(6);
    EXPECT_EQ(Journal().GetBankMutation("coin"), 100);
}

TEST_F(JournalTest, ADamagedEntryOrBalanceIsTakenFromTheSaveBeforeAndStillCarriedOver) {
    UploadFirstEntry();
    SetReachable(false);
    Coins(2);
    Hats(3);
    Stored().Save();
    // The quit saves the damage, and the save before keeps the good copies.
    Stored().SetString("transhist_transaction_2", R"({"mutationIndex":2,"amount":2,"ty)");
    Stored().SetString("transhist_confirmed_balances", R"({"bank":{"co)");
    Quit();
    SetReachable(true);
    StartJournal();
    EXPECT_EQ(Uploaded(), (Entries{"2:2", "3:3"}));
    Confirm(3);

    TQServer::Events::ServerEvents::SendNewPlayerEvent(nullptr);
    EXPECT_EQ(Uploaded(), (Entries{"4:3", "5:3"})) << "coins 1 + 2 and three hats";
}

TEST_F(JournalTest, ANewPlayerIsBroughtUpToWhatTheBackendHadConfirmedToThePlayerBefore) {
    const auto newPlayer = [] { TQServer::Events::ServerEvents::SendNewPlayerEvent(nullptr); };
    newPlayer();
    EXPECT_EQ(Uploaded(), Entries{});
    UploadFirstEntry();
    Coins(8);
    Hats(2);
    Coins(-5);
    ASSERT_EQ(Uploaded().size(), 3u);
    Confirm(3);
    Quit();
    StartJournal();
    EXPECT_EQ(Uploaded(), Entries{"4:-5"});
    Confirm(4);

    // Coins 1 + 8 - 5 and two hats, each time a player takes the place of the one before.
    const std::pair<Entries, int> carriedOver[] = {{{"5:4", "6:2"}, 6}, {{"7:4", "8:2"}, 8}};
    for (const auto& [carried, last] : carriedOver) {
        newPlayer();
        EXPECT_EQ(Uploaded(), carried);
        Confirm(last);
    }
}

TEST_F(JournalTest, HugeAmountsDoNotWrap) {
    UploadFirstEntry();
    Coins(INT32_MAX);
    Coins(5);
    EXPECT_EQ(Journal().GetBankMutation("coin"), INT32_MAX);
    Coins(-6);
    EXPECT_EQ(Uploaded(), (Entries{"2:2147483647", "3:5", "4:-6"}));
}

TEST_F(JournalTest, ACapLimitsSpendingOnlyWhileOffline) {
    Journal().SetMutationCap("coin", ObjectType::BANK, -10);
    SetReachable(false);
    Coins(-9);
    EXPECT_FALSE(Journal().DoBankTransaction("coin", -1));
    SetReachable(true);
    Coins(-2);
    EXPECT_EQ(Uploaded(), (Entries{"1:-9", "2:-2"}));
}

}  // namespace
}  // namespace Testing
