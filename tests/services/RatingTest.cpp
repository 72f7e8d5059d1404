/*
 * Plays through the rating pop-up, from the number of plays that brings it up to the page that a
 * rating leads to. The fixture asks for two plays, so OpenPopUp wins two stages; tests that need
 * other settings patch them before the app starts. Low ratings lead to an email and high ones to
 * the store, and both are checked through the opened links.
 */
#include "core/facade/Tarvok.h"
#include "core/facade/access/ServerAccess.h"
#include "core/ui/PopUpBase.h"
#include "services/ServiceTest.h"
#include "support/Screenshot.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TQCore::UI::PopUpBase;

class Rating : public Testing::ServiceTest {
protected:
    Rating() { PatchSettings(R"({"ratingsSettings": {"showAfterXGames": 2}})"); }

    // The play is recorded before the pop-up is requested, so the second win already meets the
    // limit of 2.
    void WinAStage() {
        Tarvok::RecordNewPlay();
        Tarvok::ShowRateUs();
        RunFor(1s);
    }
    void OpenPopUp() {
        StartToMainScene();
        WinAStage();
        WinAStage();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(IsShowing("RatePopUp/Panel"));
    }
};

TEST_F(Rating, AsksOnceAfterEnoughPlays) {
    StartToMainScene();
    WinAStage();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    WinAStage();
    EXPECT_EQ(TextOf("RatePopUp/Title"), "Enjoying Trackmire?");
    EXPECT_EQ(TextOf("NotNowButton"), "Not now");
    Testing::Snapshot("rating_open");
    Press("RatePopUp/CloseButton");
    // The close button is logged like a refusal.
    EXPECT_THAT(Logged("player_popup", "app_action_context"), ::testing::Contains("Not Now"));

    // The pop-up was shown once, and that has to outlast a restart.
    Quit();
    StartToMainScene();
    WinAStage();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(Rating, NeverAsksAPlayerWhoHasUpdated) {
    // A limit of 0 takes the play count out of the question, so only the differing install version
    // can hold the pop-up back.
    PatchSettings(R"({"ratingsSettings": {"showAfterXGames": 0}})");
    StartToMainScene();
    Tarvok::SetString("original_install_version", "1.0");
    WinAStage();
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(Rating, ALowRatingSettlesAndLeadsToAnEmail) {
    OpenPopUp();
    Press("Star3");
    // The stars can be changed until the rating settles, and the last press counts. After 1 s it
    // is still open; after 1.6 s it is fixed, so Star5 no longer turns it into a high rating.
    Press("Star1");
    RunFor(1s);
    EXPECT_FALSE(IsShowing("ActionButton"));
    EXPECT_TRUE(IsShowing("Star1/Filled"));
    EXPECT_FALSE(IsShowing("Star3/Filled"));
    RunFor(0.6s);
    Press("Star5");
    EXPECT_EQ(TextOf("ActionButton"), "SEND FEEDBACK");
    Press("ActionButton");

    ASSERT_EQ(m_openedUrls.size(), 1u);
    EXPECT_THAT(m_openedUrls[0],
                ::testing::StartsWith("mailto:feedback@trackmire.example?subject=Feedback%20on%20Trackmire&body=Tell"));
    EXPECT_THAT(m_openedUrls[0], ::testing::EndsWith(Vodevudu::Server()->GetPlayerID()));
    EXPECT_THAT(Logged("player_popup", "app_action_context"), ::testing::Contains("Leave Feedback"));
}

TEST_F(Rating, AHighRatingLeadsToTheStoreOnceThereIsAConnection) {
    OpenPopUp();
    Press("Star2");
    Press("Star4");
    RunFor(2s);
    EXPECT_EQ(TextOf("ActionButton"), "RATE");
    Testing::Snapshot("rating_high");

    SetReachable(false);
    Press("ActionButton");
    RunFor(1s);
    // The notice about the connection lies on top of the rating pop-up, which stays open so that
    // the player can try again.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    Press("OkButton");
    RunFor(1s);
    SetReachable(true);
    Press("ActionButton");
    RunFor(1s);
    EXPECT_THAT(m_openedUrls, ElementsAre("https://store.example.org/org.example.trackmire"));
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(Rating, ClosesWhenThereIsNoStorePage) {
    // With no link to open, the button still has to close the pop-up.
    PatchSettings(R"({"links": null})");
    OpenPopUp();
    Press("Star5");
    Press("ActionButton");
    RunFor(1s);
    EXPECT_THAT(m_openedUrls, IsEmpty());
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

}  // namespace
