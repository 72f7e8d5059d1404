/*
 * Runs the framework's pop-ups and overlays in a started app: opening and closing, the connection
 * check, reward ads, pointer blocking, the tracking question, asserts, spinners, pauses and the
 * safe area. Each test sets its settings and reachability, starts to the main scene, then presses
 * buttons and lets time pass so that intros and outros can play. Results are read from the visible
 * text, the event log, the number of active pop-ups and m_closed, which the closing callbacks
 * raise.
 */
#include "core/debugging/AssertManager.h"
#include "core/device/TQIDFAPopUp.h"
#include "core/events/AdEvents.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/AdsAccess.h"
#include "core/input/TQInput.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/UIAnimator.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/ServiceTest.h"
#include "support/Screenshot.h"

namespace {

using namespace testing;
using namespace TQCore::UI;
using Engine::Time;
using TQAds::Ads::AdEvents;

/// The main scene with nothing in it but the framework's canvas.
class PopUps : public Testing::ServiceTest {
protected:
    // The scene is patched in the constructor so that it is in place before a test calls
    // StartToMainScene. The inner canvas overrides the framework's and is where pop-ups appear.
    PopUps() {
        Patch("Scenes/MainScene", R"({"children": [{"components": {"Canvas": {}}, "children": [
            {"components": {"Canvas": {}, "TarvokCanvas": {"canvas": ".", "overrideCanvas": true}}}]}]})");
    }

    template <class T = PopUpBase>
    Engine::Handle<T> Show(const std::string& name) {
        // The callback captures the fixture, so m_closed counts closings over all pop-ups that a
        // test shows.
        return PopUpBase::ShowPopup<T>("Prefabs/Framework/" + name, [this] { ++m_closed; });
    }
    static Engine::SceneObject& Canvas() { return Vodevudu::Core()->GetCanvas()->Object(); }

    int m_closed = 0;
};

TEST_F(PopUps, ClosingTwicePlaysTheOutroAndReportsOnce) {
    StartToMainScene();
    const auto popUp = Show("PopUpInfo");
    popUp->CreateSchema();
    RunFor(1s);
    Testing::Snapshot("info");
    // The button already starts the outro; the direct Close that follows must neither restart it
    // nor report again.
    Press("OkButton");
    popUp->Close();
    Step(3);
    // Closing is reported only after the outro, so a few frames later the count is still 0.
    EXPECT_EQ(m_closed, 0);
    RunFor(1s);
    EXPECT_FALSE(popUp);
    EXPECT_EQ(m_closed, 1);
    EXPECT_THAT(Logged("player_popup", "app_action_type"), ElementsAre("TQCore.UI.PopUpInfo"));
    EXPECT_THAT(Logged("player_popup", "app_action_context"), ElementsAre("Close"));
}

TEST_F(PopUps, OneWhoseOutroCannotPlayEndsAtOnce) {
    StartToMainScene();
    const auto popUp = Show("PopUpInfo");
    // With its animator stopped no outro can run, so Close reports within the call instead of
    // waiting for an end that never comes. The object itself goes by the next frame.
    popUp->Object().GetComponent<UIAnimator>()->StopAnimator();
    popUp->Close();
    popUp->Close();
    EXPECT_EQ(m_closed, 1);
    Step();
    EXPECT_FALSE(popUp);
}

TEST_F(PopUps, BackClosesOnlyALonePopUp) {
    StartToMainScene();
    const auto first = Show("PopUpInfo");
    const auto second = Show("PopUpInfo");
    // With two pop-ups open, Back closes neither, which leaves 2. The second is then destroyed by
    // hand, and the next Back closes the one remaining, which leaves 0. By then the handle is
    // empty and the destroy is skipped.
    for (const int left : {2, 0}) {
        PressBack();
        RunFor(1s);
        EXPECT_EQ(PopUpBase::NumPopupsActive(), left);
        if (second) second->Object().DestroyImmediately();
    }
}

TEST_F(PopUps, WithoutACanvasNothingIsShownOrCounted) {
    StartToMainScene();
    Show("PopUpInfo");
    Vodevudu::Core()->SetCanvas(nullptr);
    Tarvok::ShowPopUpInfo({}, "lost");
    Step(2);
    // Only the pop-up shown before the canvas was taken away is counted; the lost one must not
    // raise the number, or the count would never return to zero.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
}

TEST_F(PopUps, PlayNeedsAConnectionOnceTheSettingsSaySo) {
    // showAfterXGames 1 allows the first game offline: the check passes with no plays recorded and
    // fails after one.
    PatchSettings(R"({"forceConnectionSettings": {"enabled": true, "showAfterXGames": 1}})");
    SetReachable(false);
    StartToMainScene();
    EXPECT_TRUE(Tarvok::CheckCanPlay());
    Tarvok::RecordNewPlay();
    EXPECT_FALSE(Tarvok::CheckCanPlay([this] { ++m_closed; }));
    // Back must not dismiss this pop-up, which is still there three seconds later.
    PressBack();
    RunFor(3s);
    EXPECT_TRUE(IsShowing("PopUpForceConnection/Panel"));
    Testing::Snapshot("force_connection");

    // Once the connection returns, the pop-up closes by itself and runs the callback given to
    // CheckCanPlay.
    SetReachable(true);
    RunFor(1.5s);
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(Tarvok::CheckCanPlay());
}

TEST_F(PopUps, OfflineARewardAdExplainsItselfAndFails) {
    SetReachable(false);
    StartToMainScene();
    bool failed = false;
    Tarvok::ShowRewardAd(
        "reward_skip", [] { ADD_FAILURE(); }, [&] { failed = true; });
    // The failure callback runs within the call, without waiting for the player to close the
    // explanation.
    EXPECT_TRUE(failed);
    EXPECT_THAT(TextOf("PopUpInfo/Body"), HasSubstr("offline"));
    Tarvok::ShowPopUpInfo({}, "Another text");
    // Two pop-ups with the same name now stand under the canvas, so the newer one is taken by its
    // position.
    EXPECT_EQ(Canvas().Child(1).Find("Body")->GetComponent<Engine::Text>()->GetText(), "Another text");
}

/// Keeps the request for a rewarded ad, for the test to answer.
struct HeldAds final : TQCore::AdsAccess {
    bool CanShowInterstitialAd(const std::string&) override { return false; }
    void ShowInterstitialAd(const std::string&, Engine::Action) override {}
    bool CanShowRewardAd(const std::string&) override { return true; }
    // Nothing is reported here; the ad counts as running until the test calls answer with a
    // result.
    void ShowRewardAd(const std::string&, RewardCallback finished) override { answer = std::move(finished); }
    bool IsAdShowing() const override { return false; }
    void SetBannerAdsEnabled(bool) override {}
    void SetBannerSizeToRegular() override {}
    void SetBannerSizeToRectangular() override {}
    void SetBannerBackgroundColor(Engine::Color) override {}

    RewardCallback answer;
};

TEST_F(PopUps, OnlineARewardAdFailsAtOnceAndLaterRewardsOrExplainsItself) {
    using enum TQAds::Ads::VideoResult;
    const auto ads = std::make_shared<HeldAds>();
    // The ads have to be supplied before the start, so this is registered ahead of
    // StartToMainScene.
    BeforeEveryStart([&] { Vodevudu::InitialiseAdsVodevudu(ads); });
    StartToMainScene();
    // The failure callback runs as soon as the ad is requested, before its result is known, so
    // even a finished ad gives "fail success". The other results add no further call, and only the
    // two failures explain themselves in a pop-up.
    for (const auto& [result, calls, message] : {std::tuple{Finished, "fail success", ""},
                                                 {Skipped, "fail", ""},
                                                 {Failed, "fail", "no video"},
                                                 {FailedNoInternet, "fail", "offline"}}) {
        std::string heard;
        Tarvok::ShowRewardAd(
            "reward_skip", [&] { heard += " success"; }, [&] { heard += "fail"; });
        Engine::CallOnce(ads->answer, result);
        EXPECT_EQ(heard, calls);
        // A row without a message expects no pop-up at all. It is an ASSERT because the text read
        // further down needs the pop-up to exist.
        ASSERT_EQ(PopUpBase::IsTherePopupActive(), *message != '\0');
        if (!PopUpBase::IsTherePopupActive()) continue;
        EXPECT_THAT(TextOf("PopUpInfo/Body"), HasSubstr(message));
        // The pop-up has to be gone before the next row, whose own check would otherwise find this
        // one; Destroy needs the step to take effect.
        Canvas().Find("PopUpInfo")->Destroy();
        Step();
    }
}

TEST_F(PopUps, AdsAndListedPopUpsHideThePointerFromTheGame) {
    StartToMainScene();
    Engine::Input::Get().QueuePress({1, 1});
    Step();
    EXPECT_TRUE(TQInput::GetMouseButton(0));
    EXPECT_FALSE(TQInput::GetMouseButton(1));
    EXPECT_FALSE(TQInput::GetMouseButtonDown(0)) << "that lasts only until the late update";

    // PopUpInfo hides the held press from the game, while PopUpIDFA further down lets it through.
    // The press itself lasts throughout, so it is visible again once nothing blocks it.
    const auto blocking = Show("PopUpInfo");
    EXPECT_FALSE(TQInput::GetMouseButton(0));
    blocking->Object().DestroyImmediately();
    const auto harmless = Show("PopUpIDFA");
    EXPECT_TRUE(TQInput::GetMouseButton(0));

    // A started ad blocks the pointer until it has been shown, has failed, or a pop-up goes away.
    // The last ending destroys harmless, so it can be used only once and must come last.
    const Engine::Action endings[] = {[] { AdEvents::SendAdShownEvent("somewhere"); }, AdEvents::SendAdFailedShowEvent,
                                      [&] { harmless->Object().Destroy(); }};
    for (const Engine::Action& end : endings) {
        AdEvents::SendAdStartedShowEvent();
        EXPECT_FALSE(TQInput::GetMouseButton(0));
        end();
        Step();
        EXPECT_TRUE(TQInput::GetMouseButton(0));
    }
}

TEST_F(PopUps, TheTrackingQuestionReportsItsAnswer) {
    PatchSettings(R"({"idfaSettings": {"softForceAccept": false}})");
    StartToMainScene();
    for (const auto& [name, button] : {std::pair{"PopUpIDFA", "OkButton"}, {"PopUpTarvokIDFA", "DeclineButton"}}) {
        // m_closed is still 0 in the first round and 1 in the second, so Init receives true, then
        // false. This relies on the first pop-up having closed within its final second.
        Show<TQCore::TQIDFAPopUp>(name)->Init(m_closed == 0);
        RunFor(1s);
        Testing::Snapshot(name);
        EXPECT_FALSE(IsShowing("FakeDeclineButton"));
        Press(button);
        RunFor(1s);
    }
    EXPECT_THAT(Logged("player_popup", "app_action_context"), ElementsAre("accept", "reject"));
    // An acceptance is logged with the value 0 and a rejection with 1.
    EXPECT_THAT(Logged("player_popup", "app_action_value"), ElementsAre(0, 1));
}

TEST_F(PopUps, AssertsQueueUpWithTimeFrozenAndCanBeIgnored) {
    StartToMainScene();
    // An unusual scale shows that the earlier value is restored in the end, not simply 1.
    Time::SetTimeScale(0.5f);
    auto& asserts = Engine::SceneObject::Create("Asserts").AddComponent<TQCore::Debugging::AssertManager>();
    asserts.HandleError("CORE", "first");
    asserts.HandleError("ADS", "second");
    EXPECT_EQ(TextOf("Message"), "CORE\nfirst");
    Testing::Snapshot("assert");
    Press("IgnoreButton");
    EXPECT_EQ(TextOf("Message"), "ADS\nsecond");
    // Time stays frozen between the two messages and resumes only when the queue is empty.
    EXPECT_EQ(Time::TimeScale(), 0);
    Press("Assert/CloseButton");
    EXPECT_EQ(Time::TimeScale(), 0.5f);

    // An ignored assert does not come back, while one that was merely closed is shown again.
    asserts.HandleError("CORE", "first");
    EXPECT_FALSE(IsShowing("Message"));
    asserts.HandleError("ADS", "second");
    EXPECT_TRUE(IsShowing("Message"));
}

TEST_F(PopUps, SpinnersAndPausesCountTheirRequests) {
    StartToMainScene();
    auto& spinner = Engine::Template("Prefabs/Framework/LoadingSpinner").InstantiateAs<LoadingSpinnerWidget>(&Canvas());
    EXPECT_FALSE(IsShowing("LoadingSpinner"));
    // A removal without a request must not push the count below zero. From 0 the steps give 0, 1,
    // 2, 1, so the spinner shows; starting from -1 it would be hidden at this point.
    spinner.RemoveRequest();
    spinner.AddRequest();
    spinner.AddRequest();
    spinner.RemoveRequest();
    EXPECT_TRUE(IsShowing("LoadingSpinner"));
    spinner.RemoveRequest();
    EXPECT_FALSE(IsShowing("LoadingSpinner"));

    constexpr auto PAUSE = R"({"components": {"PauseTimeScale": {}}})";
    Engine::SceneObject& pause = Spawn(PAUSE);
    // The second pause ends at once, but the first still holds time at 0; only when that goes too
    // does the scale return to 1.
    Spawn(PAUSE).DestroyImmediately();
    EXPECT_EQ(Time::TimeScale(), 0);
    pause.DestroyImmediately();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(PopUps, TheCanvasKeepsToTheSafeArea) {
    StartToMainScene();
    // Heights run upwards from the bottom edge: the canvas starts at the inset of 40 and ends at
    // 2400 - 100 = 2300. The step lets it adapt to the new screen.
    Engine::Screen::Get() = {.width = 1080, .height = 2400, .topInset = 100, .bottomInset = 40};
    Step();
    const Engine::Rect rect = Engine::Canvas::ScreenRectOf(Canvas()).value();
    EXPECT_NEAR(rect.Min().y, 40, 0.01);
    EXPECT_NEAR(rect.Max().y, 2300, 0.01);
}

}  // namespace
