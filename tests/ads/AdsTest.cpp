/*
 * Drives the app's ad services over the sample SDK and collects what they report. The constructor
 * sets unit ids and settings without pacing, `BeforeFirstScene` hands the scripts to the SDK, and
 * `StartAds` brings the app up with empty records. Requests then add to the counters that the
 * tests compare. Scripts and settings therefore have to be in place before `StartAds`.
 */
#include "ads/AdsTest.h"

#include "core/events/AdEvents.h"
#include "core/facade/access/AudioAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/ui/PopUpBase.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/loop/Input.h"
#include "support/Sound.h"

namespace Testing {

AdsTest::AdsTest() {
    m_configuration = {{"firstInterstitialUnitId", FIRST_UNIT},
                       {"secondInterstitialUnitId", SECOND_UNIT},
                       {"rewardedUnitId", VIDEO_UNIT},
                       {"bannerUnitId", BANNER_UNIT}};
    StayInFirstScene();
    // Zero delays and a certain probability let `world_end` show at once. Tests patch on top of
    // this and keep what they don't name.
    PatchSettings(R"({
        "firehoseSettings": {"debugMode": true},
        "xPromoSettings": {"enableXPromo": false},
        "adSettings": {
            "firstTimeInterstitialStartDelay": 0, "interstitialStartDelay": 0, "interstitialGlobalCoolDown": 0,
            "rewardAdInterstitialCooldown": 0,
            "interstitialLocationSettings": [{"location": "world_end", "canShow": true, "cooldown": -1, "probability": 1}],
            "rewardAdBlockerSettings": {"enabled": true, "duration": 4000, "overtimeToKill": 200, "retryInterval": 500}
        }})");
}

void AdsTest::BeforeFirstScene() {
    ServiceTest::BeforeFirstScene();
    // Scripts go in before the first scene, because the first loads already depend on them.
    for (const auto& [unit, script] : m_scripts) Sdk().ScriptOf(unit) = script;
    TQAds::Ads::AdEvents::Get().AdStartedShow.Add(this, [this] { ++m_adsStarted; });
}

void AdsTest::StartAds() {
    // Quitting comes before the clearing, so whatever the old run still reports is wiped too.
    if (IsRunning()) Quit();
    m_events.clear();
    m_results.clear();
    m_interstitialAnswers = m_adsStarted = 0;
    Start();
    // Long enough for a default load, too short for a script with a `loadDelay` of 4.
    RunFor(2.5s);
}

TQAds::Mediation::SampleMediationSdk& AdsTest::Sdk() {
    // The cast is to a reference, so any other SDK in this place throws `std::bad_cast` instead of
    // giving null.
    return dynamic_cast<TQAds::Mediation::SampleMediationSdk&>(TQAds::Mediation::MediationSdk::Get());
}

void AdsTest::ScriptInterstitials(const Script& script) {
    m_scripts[FIRST_UNIT] = m_scripts[SECOND_UNIT] = script;
}

void AdsTest::RequestInterstitial(const std::string& location) {
    Ads().ShowInterstitialAd(location, [this] { ++m_interstitialAnswers; });
}

void AdsTest::RequestVideo() {
    Ads().ShowRewardAd("bonus", [this](VideoResult result) { m_results.push_back(result); });
}

void AdsTest::WatchInterstitial(const std::string& location) {
    RequestInterstitial(location);
    RunFor(3s);
}

bool AdsTest::IsAudible() {
    if (!Engine::FindState<Engine::AudioOutput>()) Engine::AudioOutput::OpenLoopback();
    // Plays a sound of its own, so the answer tells whether sound gets through, not whether the
    // game happens to make any.
    Vodevudu::Audio()->PlayOneShotSFX(TQAudio::Sounds().Ring);
    Step();
    return MixLevel() > 1e-4f;
}

bool AdsTest::GameHearsPointer() {
    Engine::Input::Get().QueuePress({1, 1});
    Step();
    // Must be read between the two steps: the first delivers the press, the second the release, so
    // that no button stays held for later checks.
    const bool heard = Vodevudu::Core()->GetMouseButton(0);
    Engine::Input::Get().QueueRelease({1, 1});
    Step();
    return heard;
}

void AdsTest::ExpectGameToGoOn() {
    // The state is checked first, since the two probes at the end move the app on by three steps.
    EXPECT_FALSE(Ads().IsAdShowing());
    EXPECT_FALSE(IsShowing("SampleAd"));
    EXPECT_EQ(TQCore::UI::PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(IsAudible());
    EXPECT_TRUE(GameHearsPointer());
}

}  // namespace Testing
