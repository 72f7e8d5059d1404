/*
 * Plays the shipped game at random and fails when the gems fall below zero or no playable stage
 * can be reached any more. DoAnything draws one weighted deed at a time, from taps and drags to
 * scripted ads, a lost network, long absences and restarts. The choices come from m_dice, seeded
 * with the test's parameter, so the order in which throws are made is part of what a seed means.
 * The RunFrame override adds up the game time that ends the loop.
 */
#include "ads/sdk/SampleMediationSdk.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/levels/LevelManager.h"
#include "robustness/Effort.h"
#include "robustness/ShippedGameTest.h"

using namespace Trackmire;

namespace {

using Engine::Input;
using TQAds::Mediation::SampleMediationSdk;

constexpr const char* AD_UNITS[] = {"firstInterstitialUnitId", "secondInterstitialUnitId", "rewardedUnitId",
                                    "bannerUnitId"};

/// A player with no plan, on a device and a network with no mercy. The parameter is the seed.
class RandomPlay : public Testing::ShippedGameTest, public ::testing::WithParamInterface<int> {
protected:
    RandomPlay() {
        m_seed = GetParam();
        m_dice = Testing::Dice(m_seed);
        // Of the default seeds 1, 2 and 3, only the last plays in this region.
        if (m_seed % 3 == 0) m_deviceFacts.region = "DE";
        // Each unit's name doubles as its id, so ScriptAnAd can look up a script by the same
        // names.
        for (const char* unit : AD_UNITS) m_configuration.Set(unit, unit);
    }

    void DoAnything() {
        struct Deed {
            size_t weight;
            std::function<void()> act;
        };
        const Deed deeds[] = {
            {60, [&] { PressAnyButton(); }},
            {60, [&] { RunFor(Testing::Seconds(m_dice.UpTo(2))); }},
            {30, [&] { Tap(Anywhere()); }},
            {30, [&] { DragAnywhere(); }},
            {20, [&] { WinByLuck(); }},
            {10, [&] { KnockAnyoneOver(); }},
            {10, [&] { PressBack(); }},
            {8, [&] { ScriptAnAd(); }},
            {4, [&] { Input::Get().QueuePress(Anywhere()); }},
            {4, [&] { Input::Get().QueueRelease(Anywhere()); }},
            {4, [&] { LeaveAndComeBack(); }},
            {4, [&] { SetReachable(!m_dice.OneIn(3)); }},
            {4, [&] { RunFrame(m_dice.UpTo(1)); }},
            {3, [&] { RunFor(16s); }},
            {1, [&] { StartAgain(); }},
        };
        size_t total = 0;
        for (const Deed& deed : deeds) total += deed.weight;
        // The weights add up to 252, so the throw is 0 to 251. A throw of 130 passes the first two
        // deeds, 130 - 60 - 60 = 10, and lands on the third, since 10 < 30. A new deed or weight
        // changes what every seed plays.
        size_t thrown = m_dice.Below(total);
        for (const Deed& deed : deeds) {
            if (thrown < deed.weight) return deed.act();
            thrown -= deed.weight;
        }
    }

    void RunFrame(double seconds) override {
        ShippedGameTest::RunFrame(seconds);
        m_played += Testing::Seconds(seconds);
    }

    Testing::Seconds m_played{0};

private:
    // Braces evaluate from left to right, so x takes the first throw and y the second with any
    // compiler.
    Engine::Vec2 Anywhere() { return Engine::Screen::Size() * Engine::Vec2{m_dice.UpTo(1), m_dice.UpTo(1)}; }

    void DragAnywhere() {
        // Drawn in a statement of its own: the order in which a call's arguments are evaluated is
        // unspecified, and two throws in one call could swap the ends of the drag.
        const Engine::Vec2 from = Anywhere();
        Drag(from, Anywhere());
    }

    /// Shots at random would seldom get past the first world.
    static void WinByLuck() {
        if (IsInPlay()) LevelManager::Instance().WipeOutAllEnemies();
    }

    void KnockAnyoneOver() {
        if (IsInPlay() && !Gunmen().empty()) m_dice.Pick(Gunmen())->ReceiveRandomBullet();
    }

    void ScriptAnAd() {
        // Half of the delays are none at all, the others spread from 0 to just under 8 seconds.
        const auto delay = [this] { return m_dice.OneIn(2) ? 0 : m_dice.UpTo(8); };
        auto& sdk = dynamic_cast<SampleMediationSdk&>(TQAds::Mediation::MediationSdk::Get());
        auto& script = sdk.ScriptOf(m_dice.Pick(AD_UNITS));
        // Replaces the whole script, so an error or a reward delay from an earlier deed does not
        // linger unless it is thrown again below. Three scripts in four have an ad to show.
        script = {.fill = !m_dice.OneIn(4), .loadDelay = delay(), .showDelay = delay(), .revenueDelay = delay()};
        if (m_dice.OneIn(4)) script.showError = -1;
        if (m_dice.OneIn(3)) script.rewardDelay = delay();
    }

    void LeaveAndComeBack() {
        Pause();
        // The clock jumps while the game is paused, so the time away shows only on Resume.
        AdvanceClock(m_dice.Pick(std::array<Testing::Seconds, 4>{1s, 5min, 2h, 30h}));
        Resume();
    }

    void StartAgain() {
        if (m_dice.OneIn(2)) Kill();
        Restart();
    }
};

TEST_P(RandomPlay, NeverBreaksTheGameOrLeavesThePlayerStuck) {
    const std::chrono::minutes length(Testing::Effort("TRACKMIRE_PLAY_MINUTES", 4));
    Start();
    while (m_played < length) {
        // A restart would hide a dead end, so the way back is looked for all along.
        for (int deed = 0; deed < 100; ++deed) {
            DoAnything();
            // Outside the main scene the gems are not asked for, and the 0 in their place passes.
            ASSERT_GE(IsInMainScene() ? Gems() : 0, 0) << "after " << m_played.count() << " s";
        }
        ASSERT_TRUE(ReachPlayableStage()) << "after " << m_played.count() << " s";
    }
    RecordProperty("world", World());
}

// The end of the range is left out, hence the 1 added: an effort of 3 gives the seeds 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(, RandomPlay, ::testing::Range(1, 1 + Testing::Effort("TRACKMIRE_PLAY_SEEDS", 3)),
                         ::testing::PrintToStringParamName());

}  // namespace
