#pragma once

#include <set>

#include "core/facade/access/AdsAccess.h"
#include "support/StageTest.h"

namespace Testing {

/// An ad layer whose ads end when, and how, the test says.
class ScriptedAds final : public TQCore::AdsAccess {
public:
    using VideoResult = TQAds::Ads::VideoResult;

    void EndVideo(VideoResult result) { Engine::CallOnce(m_videoEnded, result); }
    void EndInterstitial() { Engine::CallOnce(m_interstitialEnded); }
    int RequestsAt(const std::string& location) const { return static_cast<int>(m_requests.count(location)); }

    bool CanShowInterstitialAd(const std::string&) override { return hasInterstitial; }
    void ShowInterstitialAd(const std::string& location, Engine::Action finished) override;
    bool CanShowRewardAd(const std::string&) override { return hasVideo; }
    void ShowRewardAd(const std::string& location, RewardCallback finished) override;
    bool IsAdShowing() const override { return m_videoEnded || m_interstitialEnded; }
    void SetBannerAdsEnabled(bool) override {}
    void SetBannerSizeToRegular() override {}
    void SetBannerSizeToRectangular() override {}
    void SetBannerBackgroundColor(Engine::Color) override {}

    bool hasInterstitial = false;
    bool hasVideo = true;

private:
    std::multiset<std::string> m_requests;
    RewardCallback m_videoEnded;
    Engine::Action m_interstitialEnded;
};

/// The game with its real screens, and scripted ads.
class ScreensTest : public StageTest {
protected:
    /// One shot wins "Easy" and "Boss", and loses "Deadly". "Open" is won one step to the right, and else undecided.
    ScreensTest();

    /// Starts the game on a catalogue as `StartStages` takes it, and waits for the gameplay screen.
    void StartGameOn(const std::vector<std::string>& stages);
    /// Each fails the test when it has waited in vain.
    void AwaitShowing(std::string_view name);
    void AwaitPlay();
    /// Also lets the button finish appearing.
    void AwaitAndPress(std::string_view name);

    static int Gems();
    static int Stage();

    void BeforeFirstScene() override;

    std::shared_ptr<ScriptedAds> m_ads;
};

}  // namespace Testing
