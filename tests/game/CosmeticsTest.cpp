/*
 * Plays through the unlocking of hit effects: the offer, the payment in gems or by video, and what
 * happens when the player goes back, quits, pauses or declines. StartWith patches a small
 * catalogue into the settings and starts the game, and Check runs the unlock check a finished game
 * would lead to. The continuation given to that check notes the time scale, which shows both how
 * often the game went on and whether time ran normally by then. HeldVideos replaces the ad
 * service, so a test decides when a video ends.
 */
#include "core/facade/Tarvok.h"
#include "core/facade/access/AdsAccess.h"
#include "core/ui/PopUpBase.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/screens/cosmetics/GunManNewUnlock.h"
#include "game/screens/cosmetics/ProjectCosmetics.h"
#include "game/screens/gems/GemManager.h"
#include "game/stage/gunmen/Gunman.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using namespace Trackmire;

namespace {

using namespace std::chrono_literals;
using Engine::Time;
using ::testing::ElementsAre;
using TQAds::Ads::VideoResult;

/// Keeps a video waiting until the test ends it.
struct HeldVideos final : TQCore::AdsAccess {
    bool CanShowInterstitialAd(const std::string&) override { return false; }
    // Finishes at once, so that a caller waiting for the ad can go on.
    void ShowInterstitialAd(const std::string&, Engine::Action finished) override { Engine::CallOnce(finished); }
    bool CanShowRewardAd(const std::string&) override { return true; }
    // Keeps the callback instead of running it. `finish` is empty until a video has been asked
    // for.
    void ShowRewardAd(const std::string& at, RewardCallback finished) override {
        location = at;
        finish = std::move(finished);
    }
    bool IsAdShowing() const override { return false; }
    void SetBannerAdsEnabled(bool) override {}
    void SetBannerSizeToRegular() override {}
    void SetBannerSizeToRectangular() override {}
    void SetBannerBackgroundColor(Engine::Color) override {}

    std::string location;
    RewardCallback finish;
};

class CosmeticsTest : public Testing::StageTest {
protected:
    void BeforeFirstScene() override {
        StageTest::BeforeFirstScene();
        // The service has to be in place before the first scene starts, since the game takes it
        // from there.
        TQCore::Vodevudu::InitialiseAdsVodevudu(m_videos);
    }

    /// Starts on a catalogue of four, with `settings` laid over it.
    void StartWith(int gems, std::string_view settings = "{}") {
        // An interval of 1 lets every check look for an offer. Sparks has no cost and is the
        // effect equipped from the start.
        PatchSettings(R"({"cosmeticSettings": {"gamesBetweenUnlocks": 1, "timeBeforeMissOutShown": 1900, "cosmetics": [
            {"clientID": "Sparks"}, {"clientID": "Money", "cost": 300},
            {"clientID": "Stars", "cost": 100}, {"clientID": "Cards", "cost": 100}]}})");
        // Patched second, so that the caller's settings win over the ones above, and before the
        // start, which reads them.
        PatchSettings(settings);
        StartToMainScene();
        GemManager::Instance().AddGems(gems);
    }
    void StartWithVideos(int gems) { StartWith(gems, R"({"cosmeticSettings": {"useRewardAdForCosmetic": true}})"); }

    /// Runs the unlock check, and returns the id of what it shows.
    std::string Check() {
        // Without an offer the continuation runs during the call itself; with one it waits until
        // the pop-up has closed.
        const auto offer = Cosmetics().TryGetNextUnlock(Gems(), [this] { m_continuedAt.push_back(Time::TimeScale()); });
        return offer ? offer->clientID : "";
    }
    void RunUntilClosed() {
        // A failed ASSERT returns from this helper only, so the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return !TQCore::UI::PopUpBase::IsTherePopupActive(); }));
    }
    void TurnDown() {
        ASSERT_TRUE(RunUntil([] { return IsShowing("MissOutButton"); }));
        Press("MissOutButton");
        RunUntilClosed();
    }

    static ProjectCosmetics& Cosmetics() { return ProjectCosmetics::Instance(); }
    static std::string Equipped() { return Cosmetics().GetEquippedCosmetic()->clientID; }
    static int Gems() { return GemManager::Instance().gems(); }
    static size_t Showcases() { return Engine::Scenes::Get().FindComponents<GunManNewUnlock>().size(); }

    std::shared_ptr<HeldVideos> m_videos = std::make_shared<HeldVideos>();
    /// The time scale at each run of the continuation.
    std::vector<float> m_continuedAt;
};

TEST_F(CosmeticsTest, EveryShippedEffectHasANameAndAPictureAndPlaysItselfOut) {
    StartToMainScene();
    const auto effects = Cosmetics().GetAllCosmeticsInGame(false);
    ASSERT_EQ(effects.size(), ProjectCosmetics::GetInGameCosmetics().size());

    std::vector<Engine::Handle<Engine::SceneObject>> playing;
    for (const auto& effect : effects) {
        EXPECT_TRUE(effect->displayImage) << effect->clientID;
        // The whole text has to match, so an empty name or a key with an underscore fails.
        EXPECT_THAT(Tarvok::GetLocalisedText(effect->localisationName), ::testing::MatchesRegex("[A-Za-z ]+"));
        playing.push_back(&effect->vfx.Instantiate());
    }
    RunFor(0.4s);
    for (const auto& effect : playing) {
        EXPECT_FALSE(effect->Children().back()->GetComponent<Engine::ParticleSystem>()->Particles().empty());
    }
    RunFor(3s);
    // A handle becomes null once its object is gone, so this proves that the effects remove
    // themselves.
    EXPECT_THAT(playing, ::testing::Each(nullptr));
}

TEST_F(CosmeticsTest, AHitShowsTheEquippedEffect) {
    StartStage({{"Player", 0, -4, 0}, {"Enemy", 0, 2, 90}});
    // Passing true also equips the effect.
    Cosmetics().CosmeticManager().UnlockItemWithClientID("Money", true);
    Fire();
    RunFor(0.3s);
    Testing::Snapshot("effect_on_stage");
    // Gunman 0 is the one who fires and must stay without the effect; it belongs at the hips of
    // the one who is hit.
    EXPECT_FALSE(Gunmen()[0]->Object().Find("Coins"));
    EXPECT_TRUE(Gunmen()[1]->Object().Find("Hips/Coins"));
}

TEST_F(CosmeticsTest, GemsBuyTheFirstAffordableEffectForGood) {
    StartWith(250);
    // Money comes earlier in the list but costs 300, more than the 250 at hand, so Stars at 100 is
    // the first that can be paid for.
    EXPECT_EQ(Check(), "Stars");
    EXPECT_EQ(Equipped(), "Stars");

    RunFor(2s);
    Testing::Snapshot("effect_bought");
    EXPECT_EQ(Time::TimeScale(), 0.4f);
    EXPECT_EQ(TextOf("EffectName"), "Stars");
    EXPECT_EQ(TextOf("PriceText"), "100");
    EXPECT_FALSE(IsShowing("ClaimButton"));
    // The effect is equipped at once, but the gems are taken only later, while the price counts
    // down to 0.
    EXPECT_EQ(Gems(), 250);

    RunFor(2s);
    EXPECT_EQ(TextOf("PriceText"), "0");
    EXPECT_EQ(Gems(), 150);
    RunUntilClosed();
    // Run once, at a time scale of 1: the slow motion of 0.4 has to be undone before the game goes
    // on.
    EXPECT_THAT(m_continuedAt, ElementsAre(1));
    EXPECT_EQ(Showcases(), 0);

    Quit();
    StartToMainScene();
    EXPECT_EQ(Equipped(), "Stars");
    EXPECT_EQ(Gems(), 150);
}

TEST_F(CosmeticsTest, TheBackKeyNeitherGivesTheEffectAwayNorLeavesTimeSlow) {
    StartWith(250);
    Check();
    RunFor(1s);
    PressBack();
    RunUntilClosed();
    // The key was pressed before the price had been taken, and closing early must still charge it.
    EXPECT_EQ(Gems(), 150);
    EXPECT_THAT(m_continuedAt, ElementsAre(1));
}

TEST_F(CosmeticsTest, QuittingChargesTheEffectAndDoesNotContinue) {
    StartWith(250);
    // Restarting first means that the 250 gems come from the saved game and not from this session.
    Quit();
    StartToMainScene();
    Check();
    RunFor(1s);
    Quit();
    StartToMainScene();
    EXPECT_EQ(Equipped(), "Stars");
    EXPECT_EQ(Gems(), 150);
    // The bank keeps its own view of the money, which must agree with the gem count after loading.
    EXPECT_EQ(TQGameplay::SimpleBank::Instance().Money(), 150);
    EXPECT_THAT(m_continuedAt, ElementsAre());
}

TEST_F(CosmeticsTest, APauseOutlastsThePopUp) {
    StartWith(250);
    Check();
    RunFor(1s);
    Spawn(R"({"components": {"PauseTimeScale": {}}})");
    RunUntilClosed();
    // The pause began while the pop-up held time slow, so closing it must leave the scale at 0 and
    // not set it to 1.
    EXPECT_THAT(m_continuedAt, ElementsAre(0));
}

TEST_F(CosmeticsTest, OnlyEveryThirdCheckLooksAndAFruitlessLookCounts) {
    StartWith(0, R"({"cosmeticSettings": {"gamesBetweenUnlocks": 3}})");
    for (int game = 0; game < 3; ++game) EXPECT_EQ(Check(), "");
    GemManager::Instance().AddGems(300);
    // The third check above looked, found nothing affordable and started the count afresh, so two
    // more pass before Money is offered. If a fruitless look did not count, the first of these
    // would already bring an offer.
    for (const char* offer : {"", "", "Money"}) EXPECT_EQ(Check(), offer);
    // Five checks without an offer went on at once; the sixth still waits for its pop-up.
    EXPECT_EQ(m_continuedAt.size(), 5);
}

TEST_F(CosmeticsTest, NothingIsOfferedWithGemsOff) {
    StartWith(1000, R"({"gemSettings": {"gemsEnabled": false}})");
    EXPECT_EQ(Check(), "");
    EXPECT_EQ(m_continuedAt.size(), 1);
}

TEST_F(CosmeticsTest, AVideoThatOutlastsThePopUpUnlocksForFree) {
    StartWithVideos(100);
    EXPECT_EQ(Check(), "Stars");
    RunFor(3.2s);
    EXPECT_FALSE(IsShowing("MissOutButton"));
    RunFor(0.5s);
    EXPECT_TRUE(IsShowing("MissOutButton"));
    RunFor(8.2s);
    Testing::Snapshot("effect_offered");
    // The offer is still open after some twelve seconds, as it waits for an answer.
    EXPECT_EQ(Showcases(), 1);

    Press("ClaimButton");
    RunUntilClosed();
    EXPECT_THAT(m_continuedAt, ElementsAre(1));
    EXPECT_EQ(m_videos->location, "unlock_cosmetic");
    // The pop-up has closed and the game has gone on, but the effect is not handed over while the
    // video is unfinished.
    EXPECT_EQ(Equipped(), "Sparks");

    m_videos->finish(VideoResult::Finished);
    EXPECT_EQ(Equipped(), "Stars");
    // Stars would cost 100, yet a finished video pays for it and leaves the gems alone.
    EXPECT_EQ(Gems(), 100);
}

TEST_F(CosmeticsTest, WhatIsTurnedDownComesBackOnceAllHaveBeenSeen) {
    StartWithVideos(300);
    // A declined effect is passed over until the others have had their turn; after Cards the round
    // begins again with Money.
    for (const char* offer : {"Money", "Stars", "Cards", "Money"}) {
        EXPECT_EQ(Check(), offer);
        TurnDown();
    }
    // Just the starting effect, since declining unlocks nothing.
    EXPECT_EQ(Cosmetics().NumberOfUnlockedCosmetics(), 1);
    EXPECT_EQ(Gems(), 300);
}

TEST_F(CosmeticsTest, TheSwapButtonAppearsWithASecondEffectAndStepsBackwards) {
    StartWith(0);
    Spawn(R"({"template": "Prefabs/Screens/Parts/SwapCosmeticsButton"})", Engine::Scenes::Get().Find("ScreenCanvas"));
    RunFor(1s);
    EXPECT_FALSE(IsShowing("SwapButton"));
    // "Withdrawn" is not in the catalogue, like an effect still in a save after being dropped from
    // the game. Cards comes last and so ends up equipped.
    for (const char* id : {"Withdrawn", "Money", "Cards"})
        Cosmetics().CosmeticManager().UnlockItemWithClientID(id, true);
    RunFor(1s);
    EXPECT_EQ(TextOf("Owned"), "4/4");

    // Going backwards from Cards skips Stars, which is not owned, reaches Money and Sparks, and
    // then wraps round to Cards. "Withdrawn" never comes up.
    for (const char* next : {"Money", "Sparks", "Cards", "Money"}) {
        Press("SwapButton");
        EXPECT_EQ(Equipped(), next);
    }
    Testing::Snapshot("effect_swapped");
}

}  // namespace
