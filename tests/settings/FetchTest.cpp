/*
 * Checks in the running game how served settings take over from the built-in ones, and how the
 * wait for them is reported. The snap angle tells the sources apart: 10 is built in, 20 and 30 are
 * served.
 */
#include "services/ServiceTest.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace {

using namespace testing;

/// The running game, whose built-in settings differ from those that its backend serves.
class SettingsFetch : public Testing::ServiceTest {
protected:
    SettingsFetch() {
        Serve(20);
        BeforeEveryStart([] {
            Define("Configs/GameSettings",
                   R"({"gameplaySettings": {"snapAngle": 10}, "firehoseSettings": {"enabled": true}})");
        });
    }

    void Serve(int snapAngle) {
        PatchSettings(fmt::format(R"({{"gameplaySettings": {{"snapAngle": {}}}}})", snapAngle));
    }
    static float SnapAngle() { return Settings::Gameplay()->snapAngle; }
};

TEST_F(SettingsFetch, TheServedSettingsReplaceTheBuiltInOnesAndAreKeptForOfflineStarts) {
    Start();
    EXPECT_EQ(SnapAngle(), 10);
    EXPECT_TRUE(RunUntil([] { return SnapAngle() == 20; }, 3s));

    Serve(30);
    // The new value is not fetched yet, as the last answer is still recent; eleven minutes later
    // it is.
    RunFor(2s);
    EXPECT_EQ(SnapAngle(), 20);
    AdvanceClock(11min);
    EXPECT_TRUE(RunUntil([] { return SnapAngle() == 30; }, 3s));

    SetReachable(false);
    Restart();
    EXPECT_EQ(SnapAngle(), 30);
}

TEST_F(SettingsFetch, TheReportedWaitLeavesOutPauses) {
    Start();
    Pause();
    AdvanceClock(30s);
    Resume();
    AdvanceClock(5s);
    RunFor(2s);
    const auto durations = Logged("game_settings_received", "game_settings_duration");
    ASSERT_THAT(durations, SizeIs(1));
    // The 5 s after the resume and the time until the answer count, the 30 s of pause do not.
    // Including them would give over 35000.
    EXPECT_NEAR(durations[0].Number().value(), 6000, 1000);
}

}  // namespace
