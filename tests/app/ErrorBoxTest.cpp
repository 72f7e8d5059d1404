#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/render/display/MessageBox.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"
#include "support/Waiting.h"

namespace {

using namespace std::chrono_literals;
/// How long a signal may take to end the game before the test gives up on it: far beyond what a busy machine takes,
/// and within the time the kernel gives the holder of a lease to let its file go.
constexpr auto ENDING_TIME = 20s;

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

/// A lease on a file: whoever opens it waits until the file is let go, and the holder can see that someone waits.
class HeldFile {
public:
    explicit HeldFile(const std::filesystem::path& file) : m_file(open(file.c_str(), O_RDWR | O_CLOEXEC)) {
        // The holder is sent SIGIO, which would end it, when someone starts to wait; this test looks instead.
        std::signal(SIGIO, SIG_IGN);
        m_held = fcntl(m_file, F_SETLEASE, F_WRLCK) == 0;
    }
    ~HeldFile() {
        LetGo();
        close(m_file);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool IsHeld() const { return m_held; }
    bool IsAwaited() const { return fcntl(m_file, F_GETLEASE) != F_WRLCK; }
    void LetGo() const { fcntl(m_file, F_SETLEASE, F_UNLCK); }

private:
    int m_file;
    bool m_held = false;
};

/// The game copied into `folder`, with its assets linked to but for the language files, which are its own.
struct GameCopy {
    explicit GameCopy(const std::filesystem::path& folder) : program(folder / "trackmire") {
        namespace fs = std::filesystem;
        const fs::path shipped = Testing::SourceFolder() / "assets";
        const fs::path assets = folder / "assets";
        fs::create_directories(assets / "Configs");
        fs::copy_file(Testing::BuiltProgram("trackmire"), program);
        for (const fs::path& from : {shipped, shipped / "Configs"}) {
            for (const auto& entry : fs::directory_iterator(from)) {
                const fs::path to = assets / entry.path().lexically_relative(shipped);
                if (!fs::exists(to) && to.filename() != "Localisation") fs::create_symlink(entry, to);
            }
        }
        fs::copy(shipped / "Configs/Localisation", assets / "Configs/Localisation");
    }

    std::filesystem::path program;
    std::filesystem::path texts = program.parent_path() / "assets/Configs/Localisation/Localisation_en.txt";
};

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

    /// The game, told of a configuration that is not there or not JSON, so that it shows why it cannot start.
    pid_t StartFailingGame(const std::filesystem::path& program = Testing::BuiltProgram("trackmire"),
                           const std::filesystem::path& configuration = "missing.json",
                           const std::string& driver = "x11") {
        return Testing::Launch(
            {program, "--config", m_scratch.Path() / configuration, "--data-dir", (m_scratch.Path() / "data").native()},
            open(Said().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600),
            {"DISPLAY=" + m_display.Name(), "SDL_VIDEODRIVER=" + driver, "LANGUAGE=en", "LC_ALL=C"});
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
        Testing::Within(60s, [&] { return m_display.HasWindow("cannot start") || Testing::HasEnded(game); });
        ASSERT_TRUE(m_display.HasWindow("cannot start")) << std::ifstream(Said()).rdbuf();

        kill(game, signal);
        const bool ended = Testing::Within(ENDING_TIME, [&] { return Testing::HasEnded(game); });
        EXPECT_TRUE(ended);
        if (!ended) kill(game, SIGKILL);
        const int status = Testing::Await(game);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_TRUE(Testing::Within(ENDING_TIME, [&] { return LiveChildren() == std::vector{m_display.Server()}; }));
        EXPECT_FALSE(m_display.HasWindow("cannot start"));
        EndLeftovers();
    }
}

TEST_F(ErrorBox, FitsTheScreenWithItsButtonHoweverLongTheReason) {
    // A configuration deep in folders with long names, which the reason names whole. The box draws a wide character,
    // such as one of Chinese, about twice as wide as a letter.
    const auto deep = [](const std::string& name) {
        std::filesystem::path file;
        for (int depth = 0; depth < 10; ++depth) file /= name;
        return file / "missing.json";
    };
    std::string wide;
    for (int count = 0; count < 80; ++count) wide += "漢";
    for (const auto& configuration : {deep(std::string(250, 'k')), deep(wide)}) {
        SCOPED_TRACE(configuration.native().substr(0, 12));
        const pid_t game = StartFailingGame(Testing::BuiltProgram("trackmire"), configuration);
        Testing::Within(60s, [&] { return m_display.HasWindow("cannot start") || Testing::HasEnded(game); });
        const auto area = m_display.WindowArea("cannot start");
        kill(game, SIGTERM);
        Testing::Await(game);
        ASSERT_TRUE(area) << std::ifstream(Said()).rdbuf();
        EXPECT_GE(area->x, 0);
        EXPECT_GE(area->y, 0);
        EXPECT_LE(area->x + area->width, Testing::VirtualDisplay::WIDTH);
        EXPECT_LE(area->y + area->height, Testing::VirtualDisplay::HEIGHT);
        // What the box holds of the reason that the terminal heard: the path cut in its middle, and why.
        const std::string said = Platform::ReadFile(Said()).value_or("");
        const size_t told = said.find("trackmire: ") + std::string_view("trackmire: ").size();
        const std::string reason = said.substr(told, said.find('\n', told) - told);
        const std::string fitted = Engine::FitToBox(
            reason, Engine::BoxTextFor(Testing::VirtualDisplay::WIDTH, Testing::VirtualDisplay::HEIGHT));
        EXPECT_THAT(reason, testing::HasSubstr(configuration.native()));
        EXPECT_THAT(fitted, testing::HasSubstr("…"));
        EXPECT_THAT(std::regex_replace(fitted, std::regex("\n"), ""), testing::HasSubstr("missing.json\":")) << fitted;
        EXPECT_THAT(std::regex_replace(fitted, std::regex("\n"), " "), testing::EndsWith("the file does not exist"))
            << fitted;
        EndLeftovers();
    }
}

TEST_F(ErrorBox, EndsTheGameAtASignalThatComesBeforeItShows) {
    const GameCopy copy(m_scratch.Path() / "copy");
    Platform::WriteFileAtomically(m_scratch.Path() / "broken.json", "{");
    struct Stage {
        const char* name;
        std::filesystem::path held;
        /// Whether the game has told why it cannot start by then.
        bool reasonTold;
        std::string driver = "x11";
    };
    const Stage stages[] = {
        {"reading the configuration", m_scratch.Path() / "broken.json", false},
        {"reading the configuration, where no box can show", m_scratch.Path() / "broken.json", false, "offscreen"},
        {"reading the box's title, once the reason is told", copy.texts, true}};
    for (const auto& [stage, held, reasonTold, driver] : stages) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(fmt::format("{} while {}", strsignal(signal), stage));
            const HeldFile file(held);
            ASSERT_TRUE(file.IsHeld()) << strerror(errno);
            const pid_t game = StartFailingGame(copy.program, "broken.json", driver);
            Testing::Within(60s, [&] { return file.IsAwaited() || Testing::HasEnded(game); });
            ASSERT_TRUE(file.IsAwaited()) << std::ifstream(Said()).rdbuf();

            kill(game, signal);
            const bool ended = Testing::Within(ENDING_TIME, [&] { return Testing::HasEnded(game); });
            file.LetGo();
            EXPECT_TRUE(ended);
            EXPECT_FALSE(m_display.HasWindow("cannot start"));
            if (!ended) kill(game, SIGKILL);
            const int status = Testing::Await(game);
            EXPECT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
            EXPECT_EQ(Platform::ReadFile(Said()).value_or("").find("broken.json\": not JSON") != std::string::npos,
                      reasonTold);
            EndLeftovers();
        }
    }
}

}  // namespace
