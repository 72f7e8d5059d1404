#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "support/Folders.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The processes that this one has started and that still run. A process whose parent ends comes to this one.
std::vector<pid_t> LiveChildren() {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        pid_t parent = 0;
        // The name is in brackets, and none of ours has a space in it.
        if (stat >> pid >> name >> state >> parent && parent == getpid() && state != "Z") {
            children.push_back(std::stoi(pid));
        }
    }
    return children;
}

template <class Condition>
bool Within(Clock::duration limit, Condition condition) {
    for (const auto deadline = Clock::now() + limit; Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        if (condition()) return true;
    }
    return condition();
}

class ErrorBox : public testing::Test {
protected:
    ErrorBox() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~ErrorBox() override {
        EndLeftovers();
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    /// Ends what a failing test leaves, so that it fails rather than waits.
    void EndLeftovers() const {
        for (const pid_t child : LiveChildren()) {
            if (child != m_display.Server()) kill(child, SIGKILL);
        }
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }

    /// The game, told of a configuration that is not there, so that it shows why it cannot start.
    pid_t StartFailingGame() {
        const std::string missing = (m_scratch.Path() / "missing.json").native();
        return Testing::Launch({Testing::BuiltProgram("trackmire"), "--config", missing, "--data-dir",
                                (m_scratch.Path() / "data").native()},
                               open(Said().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
                               {"DISPLAY=" + m_display.Name(), "SDL_VIDEODRIVER=x11", "LANGUAGE=en", "LC_ALL=C"});
    }

    /// Where the game's output and errors go.
    std::filesystem::path Said() const { return m_scratch.Path() / "said"; }

    const Testing::TemporaryFolder m_scratch;
    const Testing::VirtualDisplay m_display;
};

TEST_F(ErrorBox, GoesAtASignalAndTheGameEndsAsASignalledProgramWould) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t game = StartFailingGame();
        Within(60s, [&] { return m_display.HasWindow("cannot start") || Testing::HasEnded(game); });
        ASSERT_TRUE(m_display.HasWindow("cannot start")) << std::ifstream(Said()).rdbuf();

        kill(game, signal);
        const bool ended = Within(1s, [&] { return Testing::HasEnded(game); });
        EXPECT_TRUE(ended);
        if (!ended) kill(game, SIGKILL);
        const int status = Testing::Await(game);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_TRUE(Within(1s, [&] { return LiveChildren() == std::vector{m_display.Server()}; }));
        EXPECT_FALSE(m_display.HasWindow("cannot start"));
        EndLeftovers();
    }
}

}  // namespace
