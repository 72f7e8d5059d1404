/*
 * Runs the ambient, banner and pop-up promotions through whole sessions, checking what is on
 * screen and what callers are told. A test fills the catalogue, boots, shows a widget and lets
 * time pass. Showing sums up the widget as text such as "b video", while callbacks and ad events
 * collect in m_heard. Since Heard empties that list, each check covers just what came after the
 * previous one.
 */
#include "core/events/AdEvents.h"
#include "crosspromotion/locations/LocationTest.h"
#include "crosspromotion/widgets/CrossPromotionInterstitialPopup.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RawImage.h"
#include "platform/storage/Files.h"
#include "support/Screenshot.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using Engine::Scenes;
using testing::ElementsAre;
using testing::IsEmpty;
using TQAds::Ads::AdEvents;

struct Widgets : LocationTest, Engine::Tracked {
    static UI::CrossPromotion* Widget() { return Scenes::Get().FindComponent<UI::CrossPromotion>(); }
    static const Engine::RawImage* Picture() {
        return Widget() ? Widget()->Object().GetComponentInChildren<Engine::RawImage>() : nullptr;
    }

    /// The sample trailers are smaller than the posters.
    static std::string Showing() {
        // No widget and a widget without a picture both read as "nothing". The texture's width
        // alone tells the kinds apart, so a poster 360 wide would pass for a video.
        if (!Picture()) return "nothing";
        return Widget()->GetCurrentAdAnalyticName() + (Picture()->GetTexture()->Width() == 360 ? " video" : " image");
    }

    /// What shows in the middle of each of the next seconds.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> seen;
        for (int second = 0; second < seconds; ++second) {
            // Changes set by a timer_ms of 1000 fall near whole seconds, so looking at 0.5, 1.5
            // and so on keeps clear of them.
            RunFor(500ms);
            seen.push_back(Showing());
            RunFor(500ms);
        }
        return seen;
    }

    Engine::SceneObject& ShowAmbient() {
        Engine::SceneObject& screen = Spawn(R"({"components": {"Canvas": {"sortingOrder": 200}}})");
        // True means the location was accepted, not that an ad is visible: with timeBefore still
        // running this passes while the screen stays empty.
        EXPECT_TRUE(Display().TryShowCrossPromotionAmbient(screen));
        return screen;
    }

    void ShowBanner() {
        Display().ShowCrossPromotionBanner([this] { m_heard.emplace_back("played"); },
                                           [this] { m_heard.emplace_back("failed"); });
    }

    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    std::vector<std::string> m_heard;
};

TEST_F(Widgets, TheAmbientPlaysVideosImagesAndGapsUntilItsListRunsOut) {
    AddLocation("Ambient");
    // A loop_count of 1 means one repeat, so a fills seconds 0 to 2, the gap 2 to 3, and b starts
    // at 3. Having both a video and an image, b plays its video.
    AddAd("Ambient", "a", {IMAGE, R"("timer_ms": 1000, "loop_count": 1)"});
    AddAd("Ambient", "gap", {R"("status": "empty", "timer_ms": 1000)"});
    AddAd("Ambient", "b", {VIDEO, IMAGE});
    Boot();
    ShowAmbient();
    EXPECT_THAT(Watch(4), ElementsAre("a image", "a image", "nothing", "b video"));

    Press("AmbientAd");
    EXPECT_THAT(m_openedUrls, ElementsAre("https://store.example/b"));
    RunFor(1s);
    EXPECT_EQ(Picture()->GetColor().a, 1);
    RunFor(1500ms);
    // The range of 0.3 to 0.7 asks for a fade under way, not for an exact moment.
    EXPECT_NEAR(Picture()->GetColor().a, 0.5, 0.2) << "it fades out";
    EXPECT_THAT(Watch(2).back(), "nothing");
}

TEST_F(Widgets, TheAmbientTriesAgainWhenItsScreenComesBack) {
    AddLocation("Ambient", R"("timeBefore": 6000, "bootsBetween": 5)");
    AddAd("Ambient", "a", {IMAGE, R"("loop_count": -1)"});
    Start();
    EXPECT_FALSE(Display().TryShowCrossPromotionAmbient(Spawn("{}"))) << "there is no catalogue yet";
    RunFor(3s);
    Engine::SceneObject& screen = ShowAmbient();
    // The watch ends 7 seconds after the start, past the 6000 ms of timeBefore, and still nothing
    // shows. The refusal stands until the screen is switched off and on again.
    EXPECT_THAT(Watch(4), testing::Each("nothing"));

    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_THAT(Watch(12), testing::Each("a image"));
}

TEST_F(Widgets, AFullScreenAdSilencesTheVideo) {
    // The video has to be audible first, or a volume of 0 would prove nothing.
    AddLocation("Ambient", "", R"("mute": false)");
    AddAd("Ambient", "a", {VIDEO});
    Boot();
    ShowAmbient();
    RunFor(1s);
    const auto* sound = Widget()->Object().GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(sound && sound->IsPlaying());
    AdEvents::SendAdStartedShowEvent();
    // No frame runs between the event and this check, so the volume must change inside the event
    // itself.
    EXPECT_EQ(sound->Volume(), 0);
    // The location named here isn't the widget's own: the end of an ad elsewhere brings the sound
    // back too.
    AdEvents::SendAdShownEvent("anywhere");
    EXPECT_EQ(sound->Volume(), 1);
}

TEST_F(Widgets, TheBannerReportsOneOutcomeWhateverBecomesOfItsAd) {
    const std::string trailer =
        *Platform::ReadFile(Testing::SourceFolder() / "assets/Content/promotions/mothlamp-trailer.mp4");
    const std::string half = trailer.substr(0, trailer.size() / 2);
    const std::map<std::string, std::string> FILES{
        {"truncated", half},
        {"corrupt", half + std::string(trailer.size() - half.size(), '\x7f')},
        {"rubbish", "rubbish"}};
    m_intercept = [FILES](const Platform::HttpRequest& request, const Platform::HttpCallback& answer) {
        const auto file = FILES.find(request.url.substr(request.url.rfind('/') + 1));
        if (file != FILES.end()) answer({200, file->second});
        // Requests for "/endless" are claimed but never answered, so a widget waiting on one has
        // to give up by itself. Other addresses outside FILES go their normal way.
        return file != FILES.end() || request.url.ends_with("/endless");
    };

    struct Case {
        const char* name;
        std::vector<std::string_view> members;
        const char* lastShown;
        const char* outcome;
    };
    // A video that can't be fetched or played gives way to the backup image, and that still counts
    // as played. The outcome is "failed" when no picture could be shown at all.
    const Case CASES[] = {
        {"good", {VIDEO, IMAGE}, "good video", "played"},
        {"missing",
         {R"("video_url": "https://live.trackmire.invalid:743/content/none")", IMAGE},
         "missing image",
         "played"},
        {"truncated", {R"("video_url": "https://videos.example/truncated")", IMAGE}, "truncated image", "played"},
        {"corrupt", {R"("video_url": "https://videos.example/corrupt")", IMAGE}, "corrupt image", "played"},
        {"no fallback", {R"("video_url": "https://videos.example/rubbish")"}, "nothing", "failed"},
        {"bad image", {R"("backup_image_url": "rubbish")"}, "nothing", "failed"},
        {"slow image", {R"("backup_image_url": "endless")"}, "nothing", "failed"},
    };
    AddLocation("Banner");
    for (const Case& each : CASES) AddAd("Banner", each.name, each.members);
    Boot();

    // Each banner moves the location on by one ad, so this loop has to follow the order in which
    // the ads were added.
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.name);
        ShowBanner();
        std::string lastShown = "nothing";
        ASSERT_TRUE(RunUntil([&] {
            // Noted on every pass, because the picture is gone by the time the widget is.
            if (Picture()) lastShown = Showing();
            return !Widget();
        }));
        EXPECT_EQ(lastShown, each.lastShown);
        EXPECT_THAT(Heard(), ElementsAre(each.outcome));
    }
    // The seven cases used up the seven ads, so this eighth banner has none left and must report
    // it within two steps.
    ShowBanner();
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("failed")) << "the list has run out";
}

TEST_F(Widgets, AWidgetThatJoinedAnothersDownloadGivesUpWithIt) {
    m_intercept = [](const Platform::HttpRequest& request, const Platform::HttpCallback&) {
        return request.url.ends_with("/endless");
    };
    for (const char* location : {"Ambient", "Banner"}) {
        AddLocation(location);
        AddAd(location, location, {R"("backup_image_url": "endless")"});
    }
    Boot();
    // The ambient goes first so that its download is the one in progress when the banner asks for
    // the same address. The banner must then hear of the failure and not wait forever.
    ShowAmbient();
    ShowBanner();
    EXPECT_TRUE(RunUntil([this] { return !m_heard.empty(); }));
    EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(Widgets, TheBootPopUpCountsDownInRealTimeAndThenCountsAsAnAd) {
    AddLocation("Boot");
    // This ad is never what the player sees. Boot decides whether a pop-up comes at the start, and
    // the Interstitial location supplies its ad and its close delay.
    AddAd("Boot", "rule");
    AddLocation("Interstitial", R"("delayBeforeClose": 2500, "loopList": true)");
    AddAd("Interstitial", "a", {VIDEO});
    Boot();
    EXPECT_FALSE(Display().TryShowBootPromotionInterstitial({})) << "the one attempt came before the catalogue";

    Restart();
    AdEvents::Get().CrossPromotionAdShown.Add(this, [this](const auto& at) { m_heard.push_back("promotion " + at); });
    AdEvents::Get().AdShown.Add(this, [this](const auto& at) { m_heard.push_back("ad " + at); });
    Engine::Time::SetTimeScale(0);
    // The 2500 ms delay is rounded up to whole seconds: 2.5 left shows 3, 1.5 shows 2 and 0.5
    // shows 1. With the time scale at 0, a countdown in game time would stay at 3.
    for (const char* seconds : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("CloseTimer"), seconds);
        EXPECT_FALSE(IsShowing("PopUp/CloseButton"));
        RunFor(1s);
    }
    Engine::Time::SetTimeScale(1);
    RunFor(5s);
    EXPECT_EQ(Showing(), "a video") << "its last picture stays";
    Press("PopUp/CloseButton");
    EXPECT_EQ(Widget(), nullptr);
    // One pop-up raises both events, the promotion's first, and both name Interstitial although
    // the Boot location triggered it.
    EXPECT_THAT(Heard(), ElementsAre("promotion Interstitial", "ad Interstitial"));
    EXPECT_THAT(m_openedUrls, IsEmpty());

    // The location has a single ad, so it takes loopList to show it a second time. Pressing the ad
    // closes the pop-up as well as opening the store page.
    Boot();
    Press("PopUpAd");
    EXPECT_THAT(m_openedUrls, ElementsAre("https://store.example/a"));
    EXPECT_EQ(Widget(), nullptr);
}

TEST_F(Widgets, APopUpWithNothingToShowDoesNotStay) {
    AddLocation("Boot");
    AddAd("Boot", "rule");
    Boot();
    SetReachable(false);
    Restart();
    SetReachable(true);
    EXPECT_FALSE(Display().TryShowBootPromotionInterstitial({})) << "there is no interstitial location";

    AddLocation("Interstitial");
    AddAd("Interstitial", "a", {R"("backup_image_url": "missing.jpg")"});
    Boot();
    for (const char* reason : {"its image is missing", "its list has run out"}) {
        // The call returns true even though nothing can be shown, so the callback is how the
        // caller learns that it may go on. The first round uses up the only ad, and the second
        // finds the list empty.
        EXPECT_TRUE(Display().ShowCrossPromotionInterstitial([this] { m_heard.emplace_back("closed"); }));
        RunFor(1s);
        EXPECT_THAT(Heard(), ElementsAre("closed")) << reason;
        EXPECT_EQ(Widget(), nullptr);
    }
}

TEST_F(Widgets, TheShippedCatalogueLeavesTheFirstStartsAloneAndItsVideosPlay) {
    Patch("Backend/CrossPromotion",
          *Platform::ReadFile(Testing::SourceFolder() / "assets/Backend/CrossPromotion.json"));
    // Seven starts must pass without a pop-up. The restart after the loop is the eighth and brings
    // the first one.
    for (int start = 1; start <= 7; ++start) {
        Boot();
        ASSERT_FALSE(IsShowing("PopUpAd")) << "at start " << start;
    }
    Restart();
    RunFor(1s);
    Testing::Snapshot("promotion-pop-up-counting");
    RunFor(2s);
    EXPECT_EQ(Showing(), "Mothlamp video");
    Testing::Snapshot("promotion-pop-up");
    Press("PopUp/CloseButton");

    ShowBanner();
    RunFor(3s);
    EXPECT_EQ(Showing(), "Wobblecairn video");
    Testing::Snapshot("promotion-banner");
}

}  // namespace
}  // namespace TQCrossPromotion::CrossPromotion
