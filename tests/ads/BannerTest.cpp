/*
 * Checks when the banner strip appears and goes, what it logs, and how its loads are repeated
 * after failures. The tests switch banners on through `Ads()` and let time run, since nothing is
 * shown at the moment of the request.
 */
#include "ads/AdsTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/Screenshot.h"

namespace {

using Banner = Testing::AdsTest;
using ::testing::ElementsAre;

constexpr auto STRIP = "BannerBackground";

TEST_F(Banner, ComesAfterAWaitKeepsToTheBottomAndGoes) {
    StartAds();
    Ads().SetBannerAdsEnabled(true);
    // The wait counts from the switch: no strip after 4.9 s, but one by 14.9 s.
    RunFor(4.9s);
    EXPECT_FALSE(IsShowing(STRIP));
    RunFor(10s);
    ASSERT_TRUE(IsShowing(STRIP));
    Testing::Snapshot("SampleBanner");
    const Engine::SceneObject& strip = *Engine::Scenes::Get().Find(STRIP);
    // The top edge is compared in screen pixels, so the limit of 60 canvas units is multiplied by
    // the canvas scale.
    EXPECT_LE(Engine::Canvas::ScreenRectOf(strip)->Max().y, 60 * Engine::Canvas::RootOf(strip)->ScaleFactor());
    Press(STRIP);
    EXPECT_THAT(Logged("ad_banner", "app_ad_type"), ElementsAre("shown", "closed", "clicked"));
    EXPECT_THAT(Logged("ad_impression", "app_ad_unit_format"), ElementsAre("banner"));

    Ads().SetBannerAdsEnabled(false);
    Step();
    EXPECT_FALSE(IsShowing(STRIP));
}

TEST_F(Banner, OneAskedForBeforeTheSdkIsUpStillShows) {
    // `StartAds` runs for just 2.5 s, so the SDK is still starting when the banner is requested.
    BeforeEveryStart([] { Sdk().SetInitialisationDelay(12); });
    StartAds();
    Ads().SetBannerAdsEnabled(true);
    EXPECT_TRUE(RunUntil([] { return IsShowing(STRIP); }));
}

TEST_F(Banner, EachFailureDoublesTheWaitAndAFullScreenAdHoldsItUp) {
    m_frameRate = 10;
    m_scripts[BANNER_UNIT] = {.fill = false, .loadDelay = 0};
    StartAds();
    std::vector<int> waits;
    double last = Engine::Time::GameTime();
    TQAds::Mediation::MediationEvents::Get().Banner.LoadFailed.Add(this, [&](auto&&...) {
        const double now = Engine::Time::GameTime();
        // Stores the new time and subtracts the old one; the cast drops fractions of a second.
        waits.push_back(static_cast<int>(now - std::exchange(last, now)));
    });
    Ads().SetBannerAdsEnabled(true);
    RunFor(4s);
    RequestVideo();
    RunFor(160s);
    // The video requested after 4 s stretches the first wait to 7. The waits add up to 157 of the
    // 164 s that run, which leaves no room for another failure.
    EXPECT_THAT(waits, ElementsAre(7, 10, 20, 40, 80));
}

}  // namespace
