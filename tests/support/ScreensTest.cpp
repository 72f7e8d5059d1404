/*
 * Lets tests play through the game's own screens with ads under their control. BeforeFirstScene
 * installs the scripted ads, and StartGameOn then brings the app to the gameplay screen. The Await
 * methods run the app until a screen or the play state arrives, for at most 15 seconds.
 */
#include "support/ScreensTest.h"

#include "core/facade/Vodevudu.h"
#include "game/GameManager.h"
#include "game/screens/gems/GemManager.h"
#include "game/stage/levels/LevelManager.h"

using namespace Trackmire;

namespace Testing {

void ScriptedAds::ShowInterstitialAd(const std::string& location, Engine::Action finished) {
    m_requests.insert(location);
    m_interstitialEnded = std::move(finished);
    // The callback is stored first, because this calls it: with no interstitial to show, the
    // request finishes at once.
    if (!hasInterstitial) EndInterstitial();
}

void ScriptedAds::ShowRewardAd(const std::string& location, RewardCallback finished) {
    m_requests.insert(location);
    m_videoEnded = std::move(finished);
}

ScreensTest::ScreensTest() {
    DefineStage("Easy", {{"Player", 0, -4}, {"Enemy", 0, 4, 90}});
    DefineStage("Boss", {{"Player", 0, -4}, {"Boss", 0, 4, 90}});
    DefineStage("Deadly", {{"Player", 0, -4, 90}, {"Enemy", 0, 4, 180}});
    // A step of 360 / 32 = 11.25 degrees to the right brings the turn to 0, the line that wins
    // "Easy".
    DefineStage("Open", {{"Player", 0, -4, -11.25f}, {"Enemy", 0, 4, 90}});
}

// StageTest's version, which puts bare screens in place, is not called from here, so the real ones
// stay.
void ScreensTest::BeforeFirstScene() {
    m_ads = std::make_shared<ScriptedAds>();
    TQCore::Vodevudu::InitialiseAdsVodevudu(m_ads);
}

void ScreensTest::StartGameOn(const std::vector<std::string>& stages) {
    DefineCatalogue(stages);
    StartToMainScene();
    AwaitShowing("GameScreen");
    RunFor(0.2s);
}

void ScreensTest::AwaitShowing(std::string_view name) {
    ASSERT_TRUE(RunUntil([name] { return IsShowing(name); }, 15s)) << name << " did not show";
}

void ScreensTest::AwaitPlay() {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().GameState() == GameStates::STATE_PLAY; }, 15s));
    Step(2);
}

void ScreensTest::AwaitAndPress(std::string_view name) {
    AwaitShowing(name);
    RunFor(0.4s);
    Press(name);
}

int ScreensTest::Gems() {
    return GemManager::Instance().gems();
}

int ScreensTest::Stage() {
    return LevelManager::Instance().Level();
}

}  // namespace Testing
