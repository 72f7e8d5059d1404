#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/Files.h"
#include "robustness/Effort.h"
#include "robustness/SavedGameTest.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

/// Tells of each step that a program takes in writing to a folder.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) : m_events(inotify_init1(IN_CLOEXEC)) {
        constexpr uint32_t WRITING = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO;
        if (inotify_add_watch(m_events, folder.c_str(), WRITING) < 0) throw std::runtime_error("cannot watch");
        inotify_add_watch(m_events, (folder / "backend").c_str(), WRITING);
    }
    ~FolderWatch() { close(m_events); }

    /// How many were taken; none when the folder stays quiet for a while.
    size_t AwaitSteps() const {
        pollfd ready{m_events, POLLIN};
        if (poll(&ready, 1, 1000) <= 0) return 0;
        alignas(inotify_event) char events[4096];
        const ssize_t length = read(m_events, events, sizeof events);
        size_t steps = 0;
        for (ssize_t at = 0; at < length; ++steps) {
            at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len);
        }
        return steps;
    }

private:
    int m_events;
};

/// The moments of death are counted in writes rather than in time, so that they fall where they can do harm, on a
/// machine of any speed. Whichever moment it turns out to be, the same must hold.
class KilledProgram : public Testing::SavedGameTest {
protected:
    /// About as many as a start and a quit take together.
    static constexpr size_t STEPS_OF_A_RUN = 60;

    void RunAndKill() {
        const Testing::TemporaryFolder home;
        const fs::path log = home.Path() / "log";
        const FolderWatch watch(DataPath());
        const pid_t game = Testing::Launch(
            {"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_CONFIG_HOME=" + home.Path().native(),
             "LC_ALL=en_US.UTF-8", Testing::BuiltProgram("trackmire"), "--data-dir", DataPath(), "--size", "270x480"},
            open(log.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));

        const size_t fatalStep = 1 + m_dice.Below(STEPS_OF_A_RUN);
        for (size_t taken = 0; taken < fatalStep && !Testing::HasEnded(game);) {
            const size_t steps = watch.AwaitSteps();
            // Left alone it writes no more, but quitting does.
            if (steps == 0 && taken > 0) kill(game, SIGTERM);
            taken += steps;
        }
        kill(game, SIGKILL);
        const int status = Testing::Await(game);
        ASSERT_TRUE(status == 0 || status == SIGKILL) << status << ": " << Platform::ReadFile(log).value_or("");
        RecordProperty("killed", m_killed += status == SIGKILL);
    }

    void ExpectAWholeGame(const Progress& progress) {
        EXPECT_EQ(StartAndReadProgress(), progress);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        EXPECT_THAT(m_log.Text(), ::testing::Not(::testing::ContainsRegex("damaged|unreadable")));
    }

    const int m_runs = Testing::Effort("TRACKMIRE_KILLS", 4);

private:
    int m_killed = 0;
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
