#pragma once

#include "ads/sdk/SampleMediationSdk.h"
#include "core/facade/access/AdsAccess.h"
#include "services/ServiceTest.h"

namespace Testing {

/// The services without the game, over sample ads that the test scripts, and with no pacing unless it is patched in.
class AdsTest : public ServiceTest {
protected:
    using Script = TQAds::Mediation::SampleMediationSdk::Script;
    using VideoResult = TQAds::Ads::VideoResult;
    using Results = std::vector<VideoResult>;

    static constexpr auto FIRST_UNIT = "first";
    static constexpr auto SECOND_UNIT = "second";
    static constexpr auto VIDEO_UNIT = "video";
    static constexpr auto BANNER_UNIT = "banner";
    static constexpr auto LOCATION = "world_end";

    AdsTest();
    void BeforeFirstScene() override;

    /// Starts the app anew, and lets the first loads finish.
    void StartAds();
    static TQAds::Mediation::SampleMediationSdk& Sdk();
    static TQCore::AdsAccess& Ads() { return *Vodevudu::Ads(); }
    void ScriptInterstitials(const Script& script);

    void RequestInterstitial(const std::string& location = LOCATION);
    void RequestVideo();
    void WatchInterstitial(const std::string& location = LOCATION);

    bool IsAudible();
    bool GameHearsPointer();
    /// Nothing covers the screen, and sound and input are the game's.
    void ExpectGameToGoOn();

    /// What the units do from the next start on.
    std::map<std::string, Script> m_scripts;
    int m_interstitialAnswers = 0;
    Results m_results;
    /// The full-screen ads that have come on screen.
    int m_adsStarted = 0;
};

}  // namespace Testing
