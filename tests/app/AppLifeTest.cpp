/*
 * Checks an app's life on a phone, from the first focus to the quit or the kill, and how the
 * command line is read. A listener component in the boot scene notes pause, resume, focus and blur
 * in shared state, from which the tests take them in order. The command line tests need no app:
 * they call Options::Parse with streams of their own, and it gives either the options or the
 * status to exit with.
 */
#include <fmt/format.h>

#include <sstream>

#include "app/Options.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"

namespace {

using Engine::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// App state that the listener and the test both reach through Get. A test sets onQuit to act in
// the middle of a quit.
struct Heard : Engine::AppState<Heard> {
    std::vector<std::string> hooks;
    std::function<void()> onQuit;
};

class LifeListener final : public Engine::Component {
    void OnApplicationPause(bool paused) override { Heard::Get().hooks.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard::Get().hooks.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Engine::CallOnce(Heard::Get().onQuit); }
};
// The boot scene below asks for the component by this name.
REGISTER_COMPONENT(LifeListener);

class AppLife : public Testing::AppTest {
protected:
    void BeforeFirstScene() override { Define("Scenes/Boot", R"({"components": {"LifeListener": {}}})"); }
    // Empties the list as it reads it, so each expectation sees only what came since the last
    // take.
    static std::vector<std::string> TakeHooks() { return std::exchange(Heard::Get().hooks, {}); }
};

TEST_F(AppLife, IsThatOfAnAppOnAPhone) {
    Start();
    EXPECT_THAT(TakeHooks(), ElementsAre("focus", "resume"));

    Pause();
    // A second pause in a row must tell the listener nothing: the list below has one blur and one
    // pause.
    Pause();
    Resume();
    EXPECT_THAT(TakeHooks(), ElementsAre("blur", "pause", "focus", "resume"));

    State<Platform::UrlOpener>().Open("https://a.example/");
    Step(2);
    EXPECT_THAT(TakeHooks(), ElementsAre("blur", "pause", "focus", "resume"));

    std::vector<std::string> beforeQuit;
    // Taking the hooks inside the quit hook shows that blur and pause come before it, not merely
    // at some point of the quit.
    Heard::Get().onQuit = [&] { beforeQuit = TakeHooks(); };
    Quit();
    EXPECT_THAT(beforeQuit, ElementsAre("blur", "pause"));
}

TEST_F(AppLife, QuittingSavesThePreferencesAndACrashDoesNot) {
    Start();
    // The value is set as late as the quit hook, so the save has to come after that hook for the 1
    // to last.
    Heard::Get().onQuit = [] { State<Platform::Preferences>().SetInt("gems", 1); };
    Restart();
    // Must be lost with the kill: reading 2 after the next start would mean that the kill had
    // saved.
    State<Platform::Preferences>().SetInt("gems", 2);
    Kill();
    Start();
    EXPECT_EQ(State<Platform::Preferences>().GetInt("gems"), 1);
}

TEST_F(AppLife, TheBackendInsideAnswersOnTheNextFrameAndAFailingCallbackLosesNoAnswer) {
    Start();
    std::vector<int> statuses;
    for (int i = 0; i < 2; ++i) {
        State<Platform::Http>().Send({.url = "https://live.trackmire.invalid:743/bank"}, [&](const auto& response) {
            // Noted before the throw, so the failing callback counts as answered. The first Step
            // gives 401 once, the second gives it twice, and one error is logged.
            statuses.push_back(response.status);
            if (statuses.size() == 1) throw std::runtime_error("broken");
        });
    }
    Step();
    EXPECT_THAT(statuses, ElementsAre(401));
    Step();
    EXPECT_THAT(statuses, ElementsAre(401, 401));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(CommandLine, Answers) {
    const std::pair<const char*, const char*> cases[] = {{"--help", "--data-dir"},
                                                         {"--help", "--size WxH "},
                                                         {"--help", "such as 540x960; each side from 120 to 8192"},
                                                         {"--version", "Trackmire 1."}};
    for (const auto& [argument, text] : cases) {
        std::ostringstream printed;
        EXPECT_EQ(std::get<int>(Options::Parse(std::array{"trackmire", argument}, printed, printed)), 0) << argument;
        EXPECT_THAT(printed.str(), HasSubstr(text));
        EXPECT_THAT(printed.str(), Not(HasSubstr("INT"))) << argument;
    }
}

// A value left out and an empty one differ: --config and --config= say that no FILE follows, while
// --config with an empty argument after it says that the name is empty. Sizes fail by form, as 540
// does, or by range, as 0 and 8193 do.
TEST(CommandLine, NamesWhatIsWrong) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--fast"}, "the following argument was not expected: --fast"},
        {{"extra"}, "the following argument was not expected: extra"},
        // What the player typed is said as it is, but for what would not show, which the terminal would act on.
        {{"\x1b[2J"}, "the following argument was not expected: \\u001B[2J"},
        {{"--size=\x1b[2J"},
         "--size: \"\\u001B[2J\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--size=banana"},
         "--size: \"banana\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--size=540"}, "--size: \"540\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--size=0x960"},
         "--size: \"0x960\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--size=540x8193"},
         "--size: \"540x8193\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--size=540x960x3"},
         "--size: \"540x960x3\" is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {{"--config"}, "--config: no FILE follows it"},
        {{"--config="}, "--config: no FILE follows it"},
        {{"--size"}, "--size: no WxH follows it"},
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir: given 2 times, where it takes one"},
        {{"--data-dir", ""}, "--data-dir: the name is empty"},
        {{"--config", ""}, "--config: the name is empty"}};
    for (const auto& [arguments, message] : cases) {
        std::vector<const char*> line = {"trackmire"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        std::ostringstream out, errors;
        EXPECT_EQ(std::get<int>(Options::Parse(line, out, errors)), Options::EXIT_BAD_USE) << message;
        EXPECT_EQ(errors.str(), fmt::format("trackmire: {}\nRun with --help for more information.\n", message));
        EXPECT_EQ(out.str(), "");
    }
}

// Both bounds belong to the range: 120 and 8192 are read, where 8193 is refused above.
TEST(CommandLine, ReadsASizeWithinBounds) {
    std::ostringstream printed;
    for (const auto& [argument, size] :
         {std::pair{"--size=540x960", glm::ivec2(540, 960)}, std::pair{"--size=120x8192", glm::ivec2(120, 8192)}}) {
        const auto parsed = Options::Parse(std::array{"trackmire", argument}, printed, printed);
        // This has to stop the test, since std::get below would throw on a status.
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << printed.str();
        EXPECT_EQ(std::get<Options>(parsed).windowSize, size);
    }
}

}  // namespace
