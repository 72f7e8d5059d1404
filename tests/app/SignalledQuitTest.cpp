#include <fcntl.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <utility>

#include "core/savedata/Buckets.h"
#include "core/utils/Compression.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"
#include "support/Waiting.h"

namespace {

using namespace std::chrono_literals;
using TQCore::SaveData::BucketUseStats;

/// The real game in a window of its own, on a data folder of its own, ended by a signal while it plays.
class SignalledQuit : public testing::Test {
protected:
    /// The game, killed if a failing test leaves it running.
    class Game {
    public:
        explicit Game(pid_t process) : m_process(process) {}
        ~Game() {
            if (m_process > 0) End(SIGKILL);
        }
        Game(const Game&) = delete;
        Game& operator=(const Game&) = delete;

        bool HasEnded() const { return Testing::HasEnded(m_process); }
        /// Its status as waitpid gives it; none when it is still running long after it should have saved and ended.
        std::optional<int> End(int signal) {
            kill(m_process, signal);
            const bool ended = Testing::Within(30s, [&] { return HasEnded(); });
            if (!ended) kill(m_process, SIGKILL);
            const int status = Testing::Await(std::exchange(m_process, -1));
            return ended ? std::optional(status) : std::nullopt;
        }

    private:
        pid_t m_process;
    };

    /// In a sanitized build the leak checker would change the status at the end, for the memory that libraries loaded
    /// at run time, such as the graphics driver, still hold when they are unloaded: it can no longer reach it, nor name
    /// the library in a suppression. The game's own leaks are looked for by the tests that run it in their process.
    Game StartGame() const {
        return Game(Testing::Launch(
            {Testing::BuiltProgram("trackmire"), "--data-dir", Data(), "--size", "270x480"},
            open(Said().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
            {"DISPLAY=" + m_display.Name(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
             "XDG_CONFIG_HOME=" + m_scratch.Path().native(), "LC_ALL=C", "ASAN_OPTIONS=detect_leaks=0"}));
    }

    /// The saved preferences; empty until the first save.
    Platform::JsonTable Preferences() const {
        const std::optional<std::string> text = Platform::ReadFile(Data() / "preferences.json");
        return text ? *Platform::ParseJson(*text).If<Platform::JsonTable>() : Platform::JsonTable{};
    }

    /// The player that the backend has signed in, which happens once the game plays: its answer is handed over by the
    /// play loop.
    std::string SignedInPlayer() const {
        const Platform::JsonTable preferences = Preferences();
        const Platform::Json* player = preferences.Find("authPlayerId");
        return player && player->Is<std::string>() ? *player->If<std::string>() : "";
    }

    /// A use statistic as saved; none while the bucket has not been saved or holds no such value.
    std::optional<Platform::Json> SavedUseStat(std::string_view key) const {
        const Platform::JsonTable preferences = Preferences();
        const Platform::Json* bucket = preferences.Find(BucketUseStats::BUCKET_KEY);
        if (!bucket) return std::nullopt;
        const Platform::Json envelope = Platform::ParseJson(*bucket->If<std::string>());
        const std::string& data = *envelope.If<Platform::JsonTable>()->Find("data")->If<std::string>();
        const Platform::Json table = Platform::ParseJson(TQCore::Utils::Compression::DecompressStringGZip(data));
        const Platform::Json* value = table.If<Platform::JsonTable>()->Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::filesystem::path Data() const { return m_scratch.Path() / "data"; }
    /// Where the game's output and errors go.
    std::filesystem::path Said() const { return m_scratch.Path() / "said"; }

    const Testing::TemporaryFolder m_scratch;
    const Testing::VirtualDisplay m_display;
};

TEST_F(SignalledQuit, SavesFirstAndEndsAsASignalledProgramWould) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove_all(Data());
        Game game = StartGame();
        Testing::Within(60s, [&] { return !SignedInPlayer().empty() || game.HasEnded(); });
        ASSERT_NE(SignedInPlayer(), "") << Platform::ReadFile(Said()).value_or("");
        // Only a pause, which quitting begins with, writes when the session ended; nothing here pauses the game.
        ASSERT_FALSE(SavedUseStat(BucketUseStats::SESSION_FINISHED_TIME_STAMP)) << "saved before the quit";

        const std::optional<int> status = game.End(signal);
        ASSERT_TRUE(status) << "still running: " << Platform::ReadFile(Said()).value_or("");
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 128 + signal);
        EXPECT_TRUE(SavedUseStat(BucketUseStats::SESSION_FINISHED_TIME_STAMP)) << "the quit save is not on disk";
    }
}

}  // namespace
