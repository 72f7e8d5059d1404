/*
 * Plays through absences from the app and checks what the offline earnings pop-up offers, pays and
 * remembers. The fixture registers one earning upgrade with its time limits and moves the test
 * clock between pause and resume. On return the pop-up shows the amount, and a button press,
 * sometimes followed by a video, settles it. Killing the app discards the managers, so
 * StartEarning has to register everything again.
 */
#include "core/facade/Tarvok.h"
#include "engine/scene/Scenes.h"
#include "gameplay_kit_extras/upgrades/OfflineEarningsPopUp.h"
#include "gameplay_kit_extras/upgrades/UpgradeManager.h"
#include "settings/blocks/game/UpgradeSettings.h"
#include "settings/blocks/game/VideoRewardButtonSettings.h"
#include "support/GameplayKitTest.h"
#include "support/Screenshot.h"

namespace TQGameplay {
namespace {

using GameSettings = TQGameSettings::GameSettings::GameSettings;

struct OfflineEarnings : Testing::GameplayKitTest {
    OfflineEarnings() {
        m_buttons->adLocationDouble = "double";
        m_buttons->adLocationTriple = "triple";
        // The ignore count is stored under this type, which is why Ignored reads it with the same
        // key.
        m_buttons->earningsType = "away";
        m_buttons->ignoreDoubleTargetShowTriple = 2;
    }

    /// 10.5 a minute, which rounds to 10, for more than one minute and up to two hours.
    void StartEarning() {
        StartKit();
        GameSettings::UpgradeSettings block;
        block.value = std::make_shared<GameSettings::UpgradeSettings::Value>();
        block.value->initialValue = 10.5f;
        block.minTimeAway = 60'999;
        block.maxTimeAway = 7'200'000;
        UpgradeManager::Instance().RegisterOfflineEarnings("Idle", block, m_buttons, 0);
        UpgradeManager::Instance().Configure(false);
    }
    void StayAway(Testing::Seconds time) {
        Pause();
        AdvanceClock(time);
        Resume();
    }
    static int Ignored() { return Tarvok::GetInt("double_button_ignore_count", 0, "away"); }

    // Registered by shared pointer, so tests can change the settings between visits without
    // registering again. Set to null, the pop-up has a plain ContinueButton instead.
    std::shared_ptr<GameSettings::VideoRewardButtonSettings> m_buttons =
        std::make_shared<GameSettings::VideoRewardButtonSettings>();
};

TEST_F(OfflineEarnings, WholeMinutesBetweenTheLimitsArePaidEvenAfterAKill) {
    m_buttons = nullptr;
    StartEarning();
    // 60 s is below the 60,999 ms minimum. The next 119 s hold one whole minute, paid at 10.
    StayAway(60s);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    StayAway(119s);
    // Checking again while the pop-up is open must not stack a second one.
    UpgradeManager::Instance().CheckOfflineEarnings();
    EXPECT_EQ(OfflineEarningsPopUp::NumPopupsActive(), 1);
    PressAtLeisure("ContinueButton");
    EXPECT_EQ(Money(), 10);
    UpgradeManager::Instance().CheckOfflineEarnings();
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());

    Kill();
    StartEarning();
    // The pause saves the time of leaving, so the kill after it loses nothing. Three hours are cut
    // to the two-hour limit: 120 minutes at 10 make 1,200.
    Pause();
    Kill();
    AdvanceClock(3h);
    StartEarning();
    RunFor(0.5s);
    Testing::Snapshot("offline_plain");
    EXPECT_EQ(TextOf("Amount"), "$1,200");
}

TEST_F(OfflineEarnings, EachChoicePaysAndCountsAsItShould) {
    // The last column is the ignore count after the visit. Collecting raises it, while choosing
    // the double leaves it alone even if the video is skipped, which still pays the plain 100. At
    // 2, the target, the triple is offered. That visit brings the count down to 1 without
    // resetting, so one more collect reaches 2 again; with resetting it goes to 0, even when the
    // player just collects.
    const struct {
        const char* button;
        VideoResult video;
        bool resets;
        int paid;
        int ignored;
    } visits[] = {
        {"CollectButton", VideoResult::Skipped, true, 100, 1},  {"DoubleButton", VideoResult::Finished, true, 200, 1},
        {"DoubleButton", VideoResult::Skipped, true, 100, 1},   {"CollectButton", VideoResult::Skipped, true, 100, 2},
        {"TripleButton", VideoResult::Finished, false, 300, 1}, {"CollectButton", VideoResult::Skipped, false, 100, 2},
        {"CollectButton", VideoResult::Skipped, true, 100, 0},
    };
    StartEarning();
    for (const auto& visit : visits) {
        SCOPED_TRACE(&visit - visits);
        // Must be set before the absence, since the pop-up is built on return.
        m_buttons->resetDoubleIgnoreCount = visit.resets;
        const int64_t before = Money();
        StayAway(10min);
        PressAtLeisure(visit.button);
        ASSERT_FALSE(OfflineEarningsPopUp::IsTherePopupActive());
        m_ads->EndVideo(visit.video);
        EXPECT_EQ(Money() - before, visit.paid);
        EXPECT_EQ(Ignored(), visit.ignored);
    }
    EXPECT_EQ(m_ads->RequestsAt("double"), 2);
    EXPECT_EQ(m_ads->RequestsAt("triple"), 1);
}

TEST_F(OfflineEarnings, TheButtonsAppearInTheirTimeAndPayOnce) {
    m_buttons->doubleTripleButtonDelayTime = 1900;
    m_buttons->collectButtonDelayTime = 3;
    StartEarning();
    StayAway(2h);
    // The checks at 0.8, 1.3, 2.8 and 3.4 s bracket the delays: the double appears between the
    // first two, the collect button between the last two.
    RunFor(0.8s);
    EXPECT_FALSE(IsShowing("DoubleButton") || IsShowing("ContinueButton"));
    RunFor(0.5s);
    EXPECT_EQ(TextOf("DoubleButton"), "DOUBLE 1,200");
    RunFor(1.5s);
    EXPECT_FALSE(IsShowing("CollectButton"));
    RunFor(0.6s);
    Testing::Snapshot("offline_buttons");

    Press("CollectButton");
    // Calls the handlers directly, as a late press would. The earnings are already paid, so
    // neither may add money or request a video.
    Engine::Scenes::Get().FindComponents<VideoEarningsButtons>().at(0)->OnDoublePressed();
    Engine::Scenes::Get().FindComponents<OfflineEarningsPopUp>().at(0)->OnContinueButtonPressed();
    EXPECT_EQ(Money(), 1200);
    EXPECT_EQ(m_ads->RequestsAt("double"), 0);
}

TEST_F(OfflineEarnings, NeitherBeingOfflineNorTheBackButtonLosesTheEarnings) {
    StartEarning();
    StayAway(10min);
    SetReachable(false);
    PressAtLeisure("DoubleButton");
    EXPECT_TRUE(IsShowing("PopUpInfo"));
    EXPECT_TRUE(OfflineEarningsPopUp::IsShowing());
    PressAtLeisure("PopUpInfo/OkButton");
    // Closing with the back button pays nothing but keeps the earnings, so the next check offers
    // the same 100 again.
    PressBack();
    RunFor(1s);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_EQ(Money(), 0);
    UpgradeManager::Instance().CheckOfflineEarnings();
    EXPECT_EQ(TextOf("Amount"), "$100");
}

}  // namespace
}  // namespace TQGameplay
