/*
 * Takes away what ties a saved install to its player, by deleting the signing key or by garbling
 * the backend's database, and checks that the install goes on with one new player and its old
 * progress. Both tests run for each entry in LOSSES, and strike after Quit, while the game is
 * closed. They empty m_requests between the loss and the next start, so that PlayersCreated counts
 * only sign-ups caused by the loss. Answers arrive through callbacks, so the helpers run the game
 * for two seconds before they read them.
 */
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "backend/requests/consent/GDPRServer.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"
#include "platform/storage/Files.h"
#include "robustness/SavedGameTest.h"
#include "services/consent/GDPRManager.h"
#include "services/consent/SavedConsent.h"

namespace {

namespace fs = std::filesystem;

struct Loss {
    const char* name;
    void (*inflict)(const fs::path& dataFolder);
};

constexpr Loss LOSSES[] = {
    {"SigningKey", [](const fs::path& folder) { fs::remove(folder / "protected.key"); }},
    {"BackendRecords",
     [](const fs::path& folder) {
         // The write-ahead log has to go too: SQLite could otherwise read committed pages from it,
         // and some records would outlive the loss.
         fs::remove(folder / "backend/backend.sqlite-wal");
         // A page of x's lacks the header that SQLite looks for, so the file exists but does not
         // open as a database.
         Platform::WriteFileAtomically(folder / "backend/backend.sqlite", std::string(4096, 'x'));
     }},
};

class LostIdentity : public Testing::SavedGameTest, public ::testing::WithParamInterface<Loss> {
protected:
    /// How the backend answers a request that must be signed: "accepted", or the error's code.
    std::string AnswerToASignedRequest() {
        // Shared with the callbacks, so that an answer later than the wait below still has
        // somewhere to write. It stays empty when no answer comes in time, which the caller can
        // tell from both outcomes.
        auto heard = std::make_shared<std::string>();
        TQCore::Vodevudu::Server()->AddRequest(
            {.endpoint = "bank"}, "",
            [heard](const auto& error) { *heard = std::to_string(TQServer::Server::ErrorCode(error)); },
            [heard](const auto&) { *heard = "accepted"; }, nullptr, 0, TQCore::ServerAccess::NO_TIMEOUT);
        RunFor(2s);
        return *heard;
    }

    /// Consent id to status, as the backend keeps them for the install's player now.
    std::map<std::string, std::string> ConsentAtTheBackend() {
        auto consents = std::make_shared<std::map<std::string, std::string>>();
        auto* server = TQCore::Vodevudu::Server();
        server->AddRequest(
            {.endpoint = "users", .uriObject = server->GetPlayerID()}, "", nullptr,
            [consents](const TQServer::Server::Response& result) {
                const auto record = result->GetHelperObject<TQServer::Requests::GDPRConsentRecord>();
                for (const auto& entry : record->consents) (*consents)[entry.consentID] = entry.status;
            },
            nullptr, 0, TQCore::ServerAccess::NO_TIMEOUT);
        RunFor(2s);
        return *consents;
    }

    // Counts from the last time m_requests was cleared. The URL must end in "/users", so a request
    // for one particular user is not taken for a sign-up.
    std::ptrdiff_t PlayersCreated() const {
        return std::ranges::count_if(m_requests, [](const Platform::HttpRequest& request) {
            return request.method == "POST" && request.url.ends_with("/users");
        });
    }
};

TEST_P(LostIdentity, TheInstallSignsInAsANewPlayerOnceAndKeepsItsProgress) {
    // A whole run just to learn the id. It ends with Quit, so nothing has the files open when the
    // loss is inflicted.
    const std::string lostPlayer = [this] {
        Start();
        const std::string id = TQCore::Vodevudu::Server()->GetPlayerID();
        Quit();
        return id;
    }();
    ASSERT_FALSE(lostPlayer.empty());
    GetParam().inflict(DataPath());
    m_requests.clear();

    EXPECT_EQ(StartAndReadProgress(), m_saved);
    RunFor(5s);
    Quit();
    // The second start after the loss shows whether the new identity was kept. The requests are
    // not cleared in between, so signing up again here would bring the count below to 2.
    EXPECT_EQ(StartAndReadProgress(), m_saved);
    EXPECT_EQ(AnswerToASignedRequest(), "accepted");
    EXPECT_TRUE(ReachPlayableStage());
    Quit();

    EXPECT_EQ(PlayersCreated(), 1);
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("this install starts over with a new player"));
    // The log must tell of the loss, but not as an error.
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    Start();
    EXPECT_NE(TQCore::Vodevudu::Server()->GetPlayerID(), lostPlayer);
}

TEST_P(LostIdentity, TheNewPlayerGetsTheInstallsConsentAndWhatWasStillToBeSent) {
    using TQGDPR::GDPR::GDPRManager;
    using TQGDPR::GDPR::SavedConsent;
    // A device that limits tracking: nothing else makes the client send the player anew, with the consent record.
    Platform::WriteFileAtomically(DataPath() / "advertising-id", "00000000-0000-0000-0000-000000000000");
    Start();
    RunFor(3s);
    // The player agrees to the policies that the backend has asked about, and the backend hears of it.
    for (const auto& [id, kept] : ConsentAtTheBackend()) {
        if (id == GDPRManager::DEVICE_CONSENT) continue;
        // Agreed on both sides, in the install and at the backend, because the end of the test
        // compares the two for each id.
        SavedConsent{.agreed = true, .time = EpochMilliseconds()}.Save(id);
        TQServer::Requests::GDPRServer().UpdateGDPRAgreed(id, true, EpochMilliseconds());
    }
    RunFor(2s);
    // Sent while offline, so it waits in the stored queue for the next run.
    SetReachable(false);
    // This id is never given to SavedConsent, so after the loss only the queued request can bring
    // it to the new player. The comparison below leaves it out for the same reason.
    TQServer::Requests::GDPRServer().UpdateGDPRAgreed("stored", true, EpochMilliseconds());
    RunFor(1s);
    Quit();
    SetReachable(true);
    GetParam().inflict(DataPath());
    m_requests.clear();

    Start();
    RunFor(5s);
    const auto status = [](bool agreed) { return std::string(agreed ? "consented" : "refused"); };
    const std::map<std::string, std::string> consents = ConsentAtTheBackend();
    EXPECT_THAT(consents, ::testing::Contains(::testing::Pair("stored", "consented")));
    for (const auto& [id, kept] : consents) {
        if (id != "stored") {
            EXPECT_EQ(kept, status(SavedConsent::Load(id).agreed)) << id;
        }
    }
    EXPECT_THAT(consents, ::testing::Contains(::testing::Key(GDPRManager::DEVICE_CONSENT)));
    // Keeps the loop above from passing because it had too little to compare.
    EXPECT_GE(consents.size(), 3) << "the device's, the stored one and the policy's";
    EXPECT_EQ(PlayersCreated(), 1);
}

INSTANTIATE_TEST_SUITE_P(, LostIdentity, ::testing::ValuesIn(LOSSES), [](const auto& info) { return info.param.name; });

}  // namespace
