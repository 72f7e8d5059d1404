#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"
#include "platform/storage/Files.h"
#include "robustness/SavedGameTest.h"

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
         fs::remove(folder / "backend/backend.sqlite-wal");
         Platform::WriteFileAtomically(folder / "backend/backend.sqlite", std::string(4096, 'x'));
     }},
};

class LostIdentity : public Testing::SavedGameTest, public ::testing::WithParamInterface<Loss> {
protected:
    /// How the backend answers a request that must be signed: "accepted", or the error's code.
    std::string AnswerToASignedRequest() {
        auto heard = std::make_shared<std::string>();
        TQCore::Vodevudu::Server()->AddRequest(
            {.endpoint = "bank"}, "",
            [heard](const auto& error) { *heard = std::to_string(TQServer::Server::ErrorCode(error)); },
            [heard](const auto&) { *heard = "accepted"; }, nullptr, 0, TQCore::ServerAccess::NO_TIMEOUT);
        RunFor(2s);
        return *heard;
    }

    std::ptrdiff_t PlayersCreated() const {
        return std::ranges::count_if(m_requests, [](const Platform::HttpRequest& request) {
            return request.method == "POST" && request.url.ends_with("/users");
        });
    }
};

TEST_P(LostIdentity, TheInstallSignsInAsANewPlayerOnceAndKeepsItsProgress) {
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
    EXPECT_EQ(StartAndReadProgress(), m_saved);
    EXPECT_EQ(AnswerToASignedRequest(), "accepted");
    EXPECT_TRUE(ReachPlayableStage());
    Quit();

    EXPECT_EQ(PlayersCreated(), 1);
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("this install starts over with a new player"));
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    Start();
    EXPECT_NE(TQCore::Vodevudu::Server()->GetPlayerID(), lostPlayer);
}

INSTANTIATE_TEST_SUITE_P(, LostIdentity, ::testing::ValuesIn(LOSSES), [](const auto& info) { return info.param.name; });

}  // namespace
