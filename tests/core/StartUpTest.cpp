/*
 * Follows the app from its first scene to the main scene and on through pause, resume, quit and
 * restart. The fixture subscribes to the start-up events before the first scene loads and notes
 * them in m_heard, so tests can compare the order of events as a list. Time is simulated: tests
 * run the app for a given span and then look at what is showing, logged or stored. Changes to
 * scenes, settings or listeners have to be made before the start that should see them.
 */
#include "app/Bootstrap.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/events/CoreEvents.h"
#include "core/events/TQLoadEvents.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/GameCoreAccess.h"
#include "core/savedata/SaveDataManager.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/Scenes.h"
#include "platform/device/Device.h"
#include "services/ServiceTest.h"
#include "support/Screenshot.h"

namespace {

using namespace testing;
using TQCore::Events::CoreEvents;

// Notes the name of its object when it is created, and checks that the haptics service exists by
// then. The names go into state of the app, shared by the objects that carry this component, so
// their order is the order of waking.
struct LateRiser final : Engine::Component {
    struct Risen : Engine::AppState<Risen> {
        std::vector<std::string> names;
    };

    void OnCreated() override {
        EXPECT_TRUE(TQCore::Vodevudu::Haptics());
        Risen::Get().names.push_back(Object().Name());
    }
};
REGISTER_COMPONENT(LateRiser);

class StartUp : public Testing::ServiceTest {
protected:
    // Runs again at each start, so the list is emptied first and a test sees only the events of
    // the latest start. Subscribing any later could miss the tracking event, which comes before
    // the services exist.
    void BeforeFirstScene() override {
        ServiceTest::BeforeFirstScene();
        m_heard.clear();
        CoreEvents::Get().OnIDFACompleted.Add(this, [this] { Note("tracking"); });
        CoreEvents::Get().OnSplashScreenCompleted.Add(this, [this](bool real) { Note(real ? "splash" : "no splash"); });
        TQGameCore::Events::TQLoadEvents::Get().LoadScreenClosedEvent.Add(this, [this] { Note("loaded"); });
    }

    void Note(std::string what) { m_heard.push_back(std::move(what)); }

    /// `changes` are members of a scene that extends the shipped first one.
    void ChangeFirstScene(const std::string& changes) {
        // The shipped scene is first kept under another name. In the opposite order the new scene
        // would name itself as its template. The changes are captured by value because the hook
        // runs after this method has returned.
        BeforeEveryStart([changes] {
            Engine::Assets::Get().Define("WholeBoot", *Engine::Assets::Get().Document("Scenes/Boot"));
            Define("Scenes/Boot", R"({"template": "WholeBoot", )" + changes + "}");
        });
    }

    double SecondsToMainScene() {
        // The clock reading is returned as the duration, which holds only for an app that has just
        // started, so one that is running is quit first.
        if (IsRunning()) Quit();
        StartToMainScene();
        return Engine::Time::RealTime();
    }

    std::vector<std::string> m_heard;
};

TEST_F(StartUp, TheMainSceneWaitsForTheLogoAndTakesOverTheCanvas) {
    Start();
    // Seven steps of 200 ms make 1.4 s, just short of the 1.5 s that the logo lasts. The next 200
    // ms pass that mark, and the main scene loads.
    for (int picture = 0; picture < 7; ++picture) {
        RunFor(200ms);
        Testing::Snapshot(fmt::format("splash_{}", picture));
    }
    // The settings have arrived and loading has been logged, yet the logo is still up: the main
    // scene waits for the slower of the two.
    EXPECT_THAT(Logged("game_loaded", "game_settings_received"), ElementsAre(true));
    EXPECT_TRUE(IsShowing("Splash/Wordmark"));
    EXPECT_THAT(m_heard, ElementsAre("tracking"));

    RunFor(200ms);
    EXPECT_TRUE(Engine::Scenes::Get().IsLoaded("MainScene"));
    Vodevudu::Core()->SetCanvas(Vodevudu::Core()->GetCanvas());
    EXPECT_THAT(m_heard, ElementsAre("tracking", "loaded", "splash"));
    RunFor(500ms);
    EXPECT_FALSE(IsShowing("Wordmark"));
}

TEST_F(StartUp, OfflineTheWaitForSettingsRunsOut) {
    SetReachable(false);
    Start();
    RunFor(2s);
    EXPECT_TRUE(IsShowing("LoadingText"));
    EXPECT_EQ(TextOf("LoadingText"), "Loading...");
    Testing::Snapshot("loading");
    // A single frame of ten seconds stands for a stall. Had it counted in full, the wait would be
    // over and the main scene loaded within the next frames.
    RunFrame(10);
    Step(5);
    EXPECT_TRUE(IsShowing("LoadingText")) << "a stall used up the wait";
    RunFor(500ms);
    EXPECT_TRUE(Engine::Scenes::Get().IsLoaded("MainScene"));
    EXPECT_THAT(Logged("game_loaded", "game_settings_received"), ElementsAre(false));

    // Later starts take the wait from the settings. The logo lasts 1.5 s.
    for (const auto& [wait, seconds] : {std::pair{4000, 4.0}, {0, 1.5}, {-1, 1.5}}) {
        PatchSettings(fmt::format(R"({{"loadGameSettings": {{"timeoutOnSubsequentBoots": {}}}}})", wait));
        EXPECT_NEAR(SecondsToMainScene(), seconds, 0.15) << wait;
    }
}

TEST_F(StartUp, WithoutALoadingScreenAnOfflineSplashStillEnds) {
    SetReachable(false);
    // With the load screen set to null nothing on it can end the wait, so the splash has to end by
    // itself when the logo is done.
    ChangeFirstScene(R"("overrides": {"Bootstrap": {"components": {"GameCoreInterface": {"loadScreen": null}}}})");
    EXPECT_NEAR(SecondsToMainScene(), 1.5, 0.15);
}

TEST_F(StartUp, ListedObjectsWakeInTheirOrderOnceEveryServiceIsThere) {
    // Both objects are inactive, so the scene does not wake them as it loads. They are children in
    // the order First, Second but listed the other way round, so the expected names can only come
    // from the list.
    ChangeFirstScene(R"("overrides": {"Bootstrap": {
        "components": {"Bootstrap": {"sceneExecutionOrder": ["Second", "First"]}},
        "children": [{"name": "First", "active": false, "components": {"LateRiser": {}}},
                     {"name": "Second", "active": false, "components": {"LateRiser": {}}}]}})");
    Start();
    EXPECT_THAT(LateRiser::Risen::Get().names, ElementsAre("Second", "First"));
}

TEST_F(StartUp, StoragePermissionIsAskedForOncePerInstall) {
    const auto granted = [] {
        return Engine::State<Platform::Device>().HasPermission(Platform::Permission::ExternalStorageWrite);
    };
    Start();
    EXPECT_TRUE(granted());
    Restart();
    // The grant does not carry over to the restarted app, so a missing permission shows that it
    // was not asked for a second time.
    EXPECT_FALSE(granted());
}

TEST_F(StartUp, TheSystemsMessagesFollowTheAppsLife) {
    StayInFirstScene();
    std::string told;
    // The ready and launched messages are sent during the start itself, so the listeners must be
    // added beforehand.
    BeforeEveryStart([&] {
        auto& system = TQCore::Utils::AppDelegateLoudspeaker::Events::Get();
        system.ApplicationReadyToRecieveMessages.Add(this, [&] { told += "ready "; });
        system.ApplicationDidFinishLaunching.Add(this, [&] { told += "launched "; });
        system.ApplicationDidBecomeActive.Add(this, [&] { told += "active "; });
        system.ApplicationWillResignActive.Add(this, [&] { told += "inactive "; });
        system.ApplicationWillTerminate.Add(this, [&] { told += "ending"; });
    });
    Start();
    Pause();
    Resume();
    Quit();
    // Quitting an active app makes it inactive before it ends, just as a pause does.
    EXPECT_EQ(told, "ready launched active inactive active inactive ending");
}

TEST_F(StartUp, ServicesStartInOrderAndOnlyOnce) {
    StayInFirstScene();
    BeforeEveryStart([this] {
        // Tracking consent is settled before even the core service is created.
        CoreEvents::Get().OnIDFACompleted.Add(this, [] { EXPECT_FALSE(Vodevudu::Core()); });
        CoreEvents::Get().OnSplashScreenCompleted.Add(this, [](bool) {
            EXPECT_TRUE(Vodevudu::Core() && Vodevudu::GameCore() && Vodevudu::Server() && Vodevudu::GameSettings() &&
                        Vodevudu::Analytics() && Vodevudu::GDPR() && Vodevudu::Attribution() &&
                        Vodevudu::Localisation());
            // These five services must still be absent when the splash completes, so listeners of
            // that event cannot use them.
            EXPECT_FALSE(Vodevudu::Ads() || Vodevudu::CrossPromotion() || Vodevudu::Rating() || Vodevudu::Audio() ||
                         Vodevudu::Haptics());
        });
    });
    Start();
    // Loading the boot scene a second time must neither repeat the events nor leave a second
    // Bootstrap.
    Engine::Scenes::Get().Load("Boot", Engine::LoadMode::Additive);
    RunFor(3s);
    EXPECT_THAT(m_heard, ElementsAre("tracking", "no splash", "loaded"));
    EXPECT_THAT(Engine::Scenes::Get().FindComponents<TQCore::Bootstrap>(), SizeIs(1));
}

TEST_F(StartUp, PauseAndQuitSaveBetweenTheirTwoEvents) {
    StartToMainScene();
    // Each listener notes the stored value of a counter, and then adds one to it.
    const auto listener = [this](const char* name) {
        return [this, name](auto...) {
            // A separate manager reads what has been stored, whereas the running app would answer
            // with its value in memory. The difference between the two shows when a save happened.
            TQCore::SaveData::SaveDataManager stored;
            stored.Initialise(nullptr);
            Note(fmt::format("{} {}", name, stored.GetInt("ads_watched", {}, 0)));
            Tarvok::IncrementAndSetInt("ads_watched");
        };
    };
    CoreEvents::Get().highPriorityOnApplicationPause.Add(this, listener("high"));
    CoreEvents::Get().lowPriorityOnApplicationPause.Add(this, listener("low"));
    CoreEvents::Get().highPriorityOnApplicationQuit.Add(this, listener("quit high"));
    CoreEvents::Get().lowPriorityOnApplicationQuit.Add(this, listener("quit low"));

    m_heard.clear();
    Pause();
    Resume();
    // The pause events are raised on resume too, but only a pause saves between them. The count in
    // memory goes 1, save, 2 on the pause and 3, 4 on the resume, so the resume still finds 1
    // stored.
    EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre("high 0", "low 1", "high 1", "low 1"));
    Quit();
    // Quitting raises the pause events first. The count goes from 4 to 5 and is saved, low makes
    // it 6, quit high makes it 7, and the second save lets quit low read 7.
    EXPECT_THAT(m_heard, ElementsAre("high 1", "low 5", "quit high 5", "quit low 7"));
}

TEST_F(StartUp, UseStatisticsCountForegroundTimeAndNoticeAnUpdate) {
    const auto stats = [] { return Vodevudu::Core()->GetUseStats(); };
    Start();
    AdvanceClock(90s);
    Pause();
    // The hour spent in the background must not be added to the 90 s, but coming back begins a
    // second session.
    AdvanceClock(1h);
    Resume();
    EXPECT_EQ(stats()->GetAccumulativeSessionTimeSeconds(), 90);
    EXPECT_EQ(stats()->GetNumberOfSessions(), 2);
    Tarvok::RecordNewPlay();

    Restart();
    // This is the second start, so the count for a version is 0 on its first boot. The count of
    // sessions below begins at 1 instead.
    EXPECT_EQ(stats()->GetNumberOfBootsThisVersion(), 1);
    EXPECT_EQ(stats()->GetTotalNumberOfPlays(), 1);
    EXPECT_EQ(stats()->GetNumberOfPlaysThisBoot(), 0);
    EXPECT_FALSE(stats()->GetHasBeenUpdated());

    // Pretends that an older version was installed and last run, so the next start takes itself
    // for an update and begins the counts for the version afresh.
    for (const char* key : {"current_install_version", "original_install_version"}) Tarvok::SetString(key, "1.0");
    Restart();
    EXPECT_EQ(stats()->GetNumberOfBoots(), 3);
    EXPECT_EQ(stats()->GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(stats()->GetNumberOfSessionsThisVersion(), 1);
    EXPECT_TRUE(stats()->GetHasBeenUpdated());
}

TEST_F(StartUp, TheFrameworksLevelCounterRollsOverAndIsKept) {
    const auto progress = [] { return &Vodevudu::GameCore()->ProgressManager(); };
    Start();
    // The first argument is the number of stages in the level. With 0 the stage moves on but the
    // level cannot end. With 3, stage 1 is not the last and stage 2 is, so the third call returns
    // true and moves to level 1, stage 0.
    EXPECT_FALSE(progress()->CompleteStage(0, 0));
    EXPECT_FALSE(progress()->CompleteStage(3, 0));
    EXPECT_TRUE(progress()->CompleteStage(3, 0));
    EXPECT_THAT(Logged("game_level_progress", "game_level_value"), ElementsAre(0, 0, 0));
    EXPECT_THAT(Logged("game_level_progress", "game_stage_value"), ElementsAre(0, 1, 2));
    Restart();
    EXPECT_EQ(progress()->GetCurrentLevel(), 1);
    EXPECT_EQ(progress()->GetCurrentStage(), 0);
}

}  // namespace
