#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/Files.h"
#include "robustness/Effort.h"
#include "robustness/SavedGameTest.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

/// Tells of each step that a program takes in writing to a folder and to its backend's folder, which it may create.
class FolderWatch {
public:
    struct Steps {
        size_t all = 0;
        size_t backend = 0;
    };

    explicit FolderWatch(const fs::path& folder) : m_folder(folder), m_events(inotify_init1(IN_CLOEXEC)) {
        m_top = inotify_add_watch(m_events, folder.c_str(), WRITING);
        if (m_top < 0) throw std::runtime_error("cannot watch " + folder.native());
        WatchBackend();
    }
    ~FolderWatch() { close(m_events); }

    /// None when the folders stay quiet for a while.
    Steps AwaitSteps() {
        pollfd ready{m_events, POLLIN};
        if (poll(&ready, 1, 1000) <= 0) return {};
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(m_events, events, sizeof events);
        Steps steps;
        for (ssize_t at = 0; at < length; ++steps.all) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->wd == m_backend) ++steps.backend;
            if (event->wd == m_top && (event->mask & IN_ISDIR) && event->len && BACKEND == event->name) WatchBackend();
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return steps;
    }

private:
    static constexpr uint32_t WRITING = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO;
    static constexpr std::string_view BACKEND = "backend";

    void WatchBackend() {
        if (m_backend < 0) m_backend = inotify_add_watch(m_events, (m_folder / BACKEND).c_str(), WRITING);
    }

    fs::path m_folder;
    int m_events;
    int m_top = -1;
    int m_backend = -1;
};

/// The moments of death are counted in writes rather than in time, so that they fall where they can do harm, on a
/// machine of any speed. Whichever moment it turns out to be, the same must hold.
class KilledProgram : public Testing::SavedGameTest {
protected:
    void TearDown() override {
        // A test that killed nothing, or never saw the backend write, would pass without having tried anything.
        if (HasFailure()) return Testing::SavedGameTest::TearDown();
        EXPECT_EQ(m_killed, m_runs) << "runs that were killed before they ended by themselves";
        EXPECT_GT(m_backendSteps, 0u) << "writes seen in the backend's folder";
        Testing::SavedGameTest::TearDown();
    }

    /// Starts the game and kills it after a number of writes. Until it is killed, another run begins whenever a run
    /// ended by itself before the fatal write, with the fatal write drawn from among those that run took.
    void RunAndKill() {
        for (int attempt = 0; attempt < 3 && !HasFailure(); ++attempt) {
            if (RunOnce()) return;
        }
    }

    void ExpectAWholeGame(const Progress& progress) {
        EXPECT_EQ(StartAndReadProgress(), progress);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        EXPECT_THAT(m_log.Text(), ::testing::Not(::testing::ContainsRegex("damaged|unreadable")));
    }

    const int m_runs = Testing::Effort("TRACKMIRE_KILLS", 4);

private:
    /// True when the kill took the game's life, rather than finding it ended.
    bool RunOnce() {
        const Testing::TemporaryFolder home;
        const fs::path log = home.Path() / "log";
        FolderWatch watch(DataPath());
        const pid_t game = Testing::Launch(
            {"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_CONFIG_HOME=" + home.Path().native(),
             "LC_ALL=en_US.UTF-8", Testing::BuiltProgram("trackmire"), "--data-dir", DataPath(), "--size", "270x480"},
            open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));

        const size_t fatalStep = 1 + m_dice.Below(m_stepsOfARun);
        size_t taken = 0;
        while (taken < fatalStep && !Testing::HasEnded(game)) {
            const FolderWatch::Steps steps = watch.AwaitSteps();
            // Left alone it writes no more, but quitting does.
            if (steps.all == 0 && taken > 0) kill(game, SIGTERM);
            taken += steps.all;
            m_backendSteps += steps.backend;
        }
        kill(game, SIGKILL);
        const int status = Testing::Await(game);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool quit = WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM;
        EXPECT_TRUE(killed || quit) << status << ": " << Platform::ReadFile(log).value_or("");
        if (!killed) m_stepsOfARun = std::max<size_t>(taken, 1);
        m_killed += killed;
        RecordProperty("killed", m_killed);
        return killed;
    }

    /// About as many as a start and a quit take together, until a run shows how many it takes.
    size_t m_stepsOfARun = 60;
    int m_killed = 0;
    size_t m_backendSteps = 0;
};

TEST_F(KilledProgram, LeavesTheSaveWhole) {
    for (int run = 0; run < m_runs && !HasFailure(); ++run) {
        RunAndKill();
        ExpectAWholeGame(m_saved);
    }
}

TEST_F(KilledProgram, InItsFirstRunLeavesAFolderThatWorks) {
    for (int run = 0; run < m_runs && !HasFailure(); ++run) {
        fs::remove_all(DataPath());
        fs::create_directory(DataPath());
        RunAndKill();
        ExpectAWholeGame({});
    }
}

}  // namespace
