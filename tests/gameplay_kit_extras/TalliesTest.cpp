/*
 * Checks the running totals of a game, namely experience, scores, rankings, resources and timers,
 * together with the widgets that show them. Widgets are spawned from JSON and read back through
 * their Text or Image. Several tests restart the app halfway to separate what is saved from what
 * belongs to one session. Managers and components that came from a spawn have to be made again
 * after such a restart.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit_extras/experience/ExperienceManager.h"
#include "gameplay_kit_extras/resources/ResourcesManager.h"
#include "gameplay_kit_extras/score/Ranking.h"
#include "gameplay_kit_extras/score/ScoreManager.h"
#include "gameplay_kit_extras/widgets/TextWriter.h"
#include "gameplay_kit_extras/widgets/TimerWidget.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"

namespace TQGameplay {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;

// Tracked lets the fixture itself be the owner of an event listener.
struct Tallies : Testing::AppTest, Engine::Tracked {
    Tallies() {
        StayInFirstScene();
        Start();
    }

    static std::string Shown(const SceneObject& object) { return object.GetComponent<Engine::Text>()->GetText(); }

    /// The different texts that the object shows over the next frames.
    std::vector<std::string> Watch(const SceneObject& object, int frames) {
        // The text before the first frame counts too, so the result is never empty.
        std::vector<std::string> texts{Shown(object)};
        for (int i = 0; i < frames; ++i) {
            Step();
            if (Shown(object) != texts.back()) texts.push_back(Shown(object));
        }
        return texts;
    }

    ExperienceManager& MakeExperience(bool accumulative) {
        // The thresholds are 100, 250 and 500. With accumulative XP they are compared with the
        // total ever gained; otherwise each level starts again from what was left over.
        Spawn(R"({"components": {"ExperienceManager": {"saveBetweenBoots": true}, "Experience": {"xpData": {
            "levelData": [{"nextLevelXP": 100}, {"nextLevelXP": 250, "reward": 7}, {"nextLevelXP": 500, "reward": 9}]},
            "accumulativeXP": )" +
              fmt::to_string(accumulative) + "}}}");
        return ExperienceManager::Instance();
    }
};

TEST_F(Tallies, ExperienceGainsOneLevelAtATimeAndStopsAtTheTop) {
    ExperienceManager& manager = MakeExperience(true);
    std::vector<int> rewards;
    ExperienceManager::Events::Get().LevelUp.Add(this, [&](int, int reward) { rewards.push_back(reward); });
    manager.GiveXP(120);
    // 120 passes the first threshold, so 20 of the 150 between 100 and 250 are done.
    EXPECT_FLOAT_EQ(manager.CurrentXPNormalized(), 20.0f / 150);
    // 600 more reaches the top level, after which neither 0 nor the largest int may raise another
    // event or overflow the total.
    for (const int xp : {600, 0, std::numeric_limits<int>::max()}) manager.GiveXP(xp);
    EXPECT_THAT(rewards, ElementsAre(7, 9));

    // A saved level beyond the table must come back as its last index, 2, with a full bar.
    Engine::State<Platform::Preferences>().SetInt("current_level", 40);
    Restart();
    EXPECT_EQ(MakeExperience(true).Level(), 2);
    EXPECT_EQ(ExperienceManager::Instance().CurrentXPNormalized(), 1);
}

TEST_F(Tallies, TheExperienceBarRunsUpToWhatWasSaved) {
    // 150 uses up 100 for the first level and leaves 50 of the next 250. The widget counts levels
    // from one, hence "Level 2" for level 1.
    MakeExperience(false).GiveXP(150);
    Restart();
    MakeExperience(false);
    const SceneObject& bar = Spawn(R"({"components": {"Image": {}, "Text": {},
        "ExperienceWidget": {"progressImage": ".", "levelText": ".", "prefix": "Level"}}})");
    EXPECT_EQ(Shown(bar), "Level 2 ");
    ExperienceManager::Instance().GiveXP(100);
    Step(2);
    // With 100 more the target is 150 / 250 = 0.6. Two frames later the bar is still on its way.
    EXPECT_FLOAT_EQ(bar.GetComponent<Engine::Image>()->FillAmount(), 0.3f);
    RunFor(1s);
    EXPECT_FLOAT_EQ(bar.GetComponent<Engine::Image>()->FillAmount(), 0.6f);
}

TEST_F(Tallies, TheGameOverWidgetShowsTheRecordsFromBeforeTheGame) {
    const auto play = [](int score) {
        ScoreManager::Instance().AddScore(score);
        ScoreManager::Instance().UpdateScores();
    };
    play(50);
    Restart();
    play(30);
    ScoreManager& scores = ScoreManager::Instance();
    // This score is not yet settled by UpdateScores. The widget shows the session best from before
    // it, 30, and settles it on appearing, which leaves a score of 0 and a session best of 40.
    scores.SetScore(40);
    const SceneObject& widget = Spawn(R"({"components": {"Text": {}, "ScoreWidget": {"where": "GAMEOVER",
        "sessionBestScore": ".", "suffix": "m", "bestTag": "Best", "dailyBestTag": "Today"}},
        "children": [{"name": "Best"}, {"name": "Today", "active": false}]})");
    Step();
    EXPECT_EQ(Shown(widget), "30m");
    EXPECT_TRUE(!widget.Find("Best")->IsActiveSelf() && widget.Find("Today")->IsActiveSelf());
    EXPECT_EQ(std::tuple(scores.Score(), scores.BestSessionScore(), scores.BestScore()), std::tuple(0, 40, 50));

    // Best scores are kept per placement: "hard" starts at 0 while the earlier 50 stays under its
    // own key.
    scores.ChangePlacement("hard");
    EXPECT_EQ(scores.BestScore(), 0);
    EXPECT_EQ(scores.GetBestScore("Detaulf"), 50);
}

TEST_F(Tallies, TheRankingSortsTiesAndKeepsTheLocalPlayerInView) {
    const auto join = [](const char* name, int points, bool local) {
        auto& player = SceneObject::Create(name).AddComponent<RankedPlayer>();
        player.Init(name, local);
        player.SetPoints(points);
    };
    // Points decide first. In the tie at 20, Di precedes cy because capitals sort before small
    // letters; in the tie at 10, the local players precede Zed.
    join("Ann", 10, true);
    join("Bo", 10, true);
    join("Zed", 10, false);
    join("cy", 20, false);
    join("Di", 20, false);
    Define("Row", R"({"components": {"Text": {}, "RankingCell": {"nameText": ".", "positionText": "Place",
        "colorWinningPositions": false}}, "children": [{"name": "Place", "components": {"Text": {}}}]})");
    // The board has one regular row, for the leader. The extra row shows Ann, a local player who
    // did not fit, with her place, 4.
    const SceneObject& board = Spawn(R"({"components": {
        "RealTimeRankingWidget": {"elements": ["Row"], "extraElement": "Extra"}},
        "children": [{"template": "Row"}, {"template": "Row", "name": "Extra"}]})");
    Step();
    EXPECT_EQ(Shown(*board.Find("Row")) + Shown(*board.Find("Extra")) + Shown(*board.Find("Extra/Place")), "DiAnn4");

    const SceneObject& list = Spawn(R"({"components": {"RankingWidget": {"cellModel": "Row", "layout": "."}}})");
    Step();
    std::string order;
    for (const SceneObject* row : list.Children()) order += Shown(*row) + " ";
    EXPECT_EQ(order, "Di cy Bo Ann Zed ");

    // Removing the leader takes effect with the next frame; ScoreChanged then makes the board
    // refresh, and Ann moves up to 3.
    Ranking::RankedPlayers().front()->Object().Destroy();
    Step();
    Ranking::ScoreChanged();
    Step();
    EXPECT_EQ(Shown(*board.Find("Row")) + Shown(*board.Find("Extra/Place")), "cy3");
}

TEST_F(Tallies, ResourcesAreKeptAndCountedUp) {
    ResourcesManager::Instance().OverrideValue("wood", 100);
    Restart();
    ResourcesManager& resources = ResourcesManager::Instance();
    // A saved amount is not enough: the resource has to be registered once in each run before it
    // can be used.
    EXPECT_THROW(resources.Add("wood", 1), std::out_of_range);
    resources.RegisterResource("wood");
    EXPECT_THROW(resources.RegisterResource("wood"), std::invalid_argument);
    EXPECT_FALSE(resources.Purchase("wood", 101));
    EXPECT_TRUE(resources.Purchase("wood", 100));

    const SceneObject& widget =
        Spawn(R"({"components": {"Text": {}, "ResourcesWidget": {"currentValue": ".", "resource": "wood"}}})");
    resources.Add("wood", 1000);
    // Each change adds a quarter of what is missing, cut to a whole number: 250, then 750 / 4 =
    // 187, then 563 / 4 = 140. Six frames bring three changes. The count must still arrive exactly
    // at 1,000, though a quarter of less than 4 would cut to 0.
    EXPECT_THAT(Watch(widget, 6), ElementsAre("0", "250", "437", "577"));
    EXPECT_EQ(Watch(widget, 90).back(), "1,000");
}

TEST_F(Tallies, TheWriterTypesWholeCharactersAndWholeTags) {
    const SceneObject& label = Spawn(R"({"components": {"Text": {}, "TextWriter": {}}})");
    bool done = false;
    label.GetComponent<TextWriter>()->SetText("é<b>hi</b><", [&] { done = true; });
    // "é" takes two bytes in UTF-8 and must not be split. The tagged part appears in one go,
    // because half a tag would show as text, while the lone "<" at the end counts as a plain
    // character.
    EXPECT_THAT(Watch(label, 3), ElementsAre("é", "é<b>hi</b>", "é<b>hi</b><"));
    EXPECT_TRUE(done);
}

TEST_F(Tallies, ACountDownFiresItsActionsInFallingOrderAndEndsOnce) {
    const SceneObject& clock = Spawn(R"({"components": {"Text": {}, "TimerWidget": {"display": ".", "timeActions": [
        {"time": 5, "action": "PauseTimer"}, {"time": 60, "action": "PauseTimer"}]}}})");
    auto& timer = *clock.GetComponent<TimerWidget>();
    int finished = 0;
    timer.StartCountDown(62, [&] { ++finished; });
    m_frameRate = 4;
    // Each run of 70 s outlasts the whole count, so the clock stops by itself at 60, 5 and 0,
    // although the actions are listed the other way round. The final ResumeTimer comes after the
    // end and must not finish the count again.
    for (const char* stop : {"01:00", "00:05", "00:00"}) {
        RunFor(70s);
        EXPECT_EQ(Shown(clock), stop);
        EXPECT_FALSE(timer.IsRunning());
        timer.ResumeTimer();
    }
    EXPECT_EQ(TimerWidget::ActionTime(), 5);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace TQGameplay
