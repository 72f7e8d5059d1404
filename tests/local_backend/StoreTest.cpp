#include "local_backend/Store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Folders.h"

namespace LocalBackend {
namespace {

TEST(StoreTest, RemembersTheLatest1000AnswersOfEachPlayer) {
    constexpr int64_t BOUND = 1'000;  // the backend's promise, written here apart from the code that keeps it
    Testing::TemporaryFolder folder;
    Store store(folder.Path());
    const auto remember = [&](std::string_view player, int64_t number) {
        store.RememberAnswer(fmt::format("{} {}", player, number), player, {200, {{"number", number}}});
    };
    const auto remembers = [&](std::string_view player, int64_t number) {
        const auto answer = store.AnswerTo(fmt::format("{} {}", player, number));
        return answer && answer->resources.At("number").Integer() == number;
    };
    // Two players at the bound together, so that a bound taken across all players would forget half of each.
    store.Transact(0, [&] {
        remember("", 0);  // unsigned
        for (int64_t number = 0; number < BOUND; ++number) {
            remember("a", number);
            remember("b", number);
        }
    });
    EXPECT_TRUE(remembers("a", 0)) << "forgotten before the bound";
    EXPECT_TRUE(remembers("b", 0)) << "forgotten before the bound";

    store.Transact(0, [&] { remember("a", BOUND); });
    EXPECT_FALSE(remembers("a", 0));
    EXPECT_TRUE(remembers("a", 1));
    EXPECT_TRUE(remembers("a", BOUND));
    EXPECT_TRUE(remembers("b", 0));
    EXPECT_TRUE(remembers("", 0));
}

}  // namespace
}  // namespace LocalBackend
