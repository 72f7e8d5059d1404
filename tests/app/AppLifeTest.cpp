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

struct Heard : Engine::AppState<Heard> {
    std::vector<std::string> hooks;
    std::function<void()> onQuit;
};

class LifeListener final : public Engine::Component {
    void OnApplicationPause(bool paused) override { Heard::Get().hooks.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Heard::Get().hooks.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Engine::CallOnce(Heard::Get().onQuit); }
};
REGISTER_COMPONENT(LifeListener);

class AppLife : public Testing::AppTest {
protected:
    void BeforeFirstScene() override { Define("Scenes/Boot", R"({"components": {"LifeListener": {}}})"); }
    static std::vector<std::string> TakeHooks() { return std::exchange(Heard::Get().hooks, {}); }
};

TEST_F(AppLife, IsThatOfAnAppOnAPhone) {
    Start();
    EXPECT_THAT(TakeHooks(), ElementsAre("focus", "resume"));

    Pause();
    Pause();
    Resume();
    EXPECT_THAT(TakeHooks(), ElementsAre("blur", "pause", "focus", "resume"));

    State<Platform::UrlOpener>().Open("https://a.example/");
    Step(2);
    EXPECT_THAT(TakeHooks(), ElementsAre("blur", "pause", "focus", "resume"));

    std::vector<std::string> beforeQuit;
    Heard::Get().onQuit = [&] { beforeQuit = TakeHooks(); };
    Quit();
    EXPECT_THAT(beforeQuit, ElementsAre("blur", "pause"));
}

TEST_F(AppLife, QuittingSavesThePreferencesAndACrashDoesNot) {
    Start();
    Heard::Get().onQuit = [] { State<Platform::Preferences>().SetInt("gems", 1); };
    Restart();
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

TEST(CommandLine, AnswersOrNamesWhatIsWrong) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--help", 0, "--data-dir"},
        {"--help", 0, "--size WxH "},
        {"--help", 0, "such as 540x960; each side from 120 to 8192"},
        {"--version", 0, "Trackmire 1."},
        {"--fast", 2, "--fast"},
        {"--size=banana", 2, "--size: banana is not a size in pixels such as 540x960, with each side from 120 to 8192"},
        {"--size=540", 2, "--size: 540 is not"},
        {"--size=0x960", 2, "--size: 0x960 is not"},
        {"--size=540x960x3", 2, "--size: 540x960x3 is not"},
        {"--size=540x8193", 2, "--size: 540x8193 is not"},
        {"--config", 2, "--config"},
        {"--config=", 2, "--config"}};
    for (const auto& [argument, status, text] : cases) {
        std::ostringstream printed;
        EXPECT_EQ(std::get<int>(Options::Parse(std::array{"trackmire", argument}, printed, printed)), status)
            << argument;
        EXPECT_THAT(printed.str(), HasSubstr(text));
        EXPECT_THAT(printed.str(), Not(HasSubstr("INT"))) << argument;
    }
}

TEST(CommandLine, RefusesAnEmptyNameForAFolderOrAFile) {
    for (const char* option : {"--data-dir", "--config"}) {
        std::ostringstream printed;
        EXPECT_EQ(std::get<int>(Options::Parse(std::array{"trackmire", option, ""}, printed, printed)), 2);
        EXPECT_THAT(printed.str(), HasSubstr(std::string(option) + ": the name is empty"));
    }
}

TEST(CommandLine, ReadsASizeWithinBounds) {
    std::ostringstream printed;
    for (const auto& [argument, size] :
         {std::pair{"--size=540x960", glm::ivec2(540, 960)}, std::pair{"--size=120x8192", glm::ivec2(120, 8192)}}) {
        const auto parsed = Options::Parse(std::array{"trackmire", argument}, printed, printed);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << printed.str();
        EXPECT_EQ(std::get<Options>(parsed).windowSize, size);
    }
}

}  // namespace
