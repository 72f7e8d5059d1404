/*
 * Plays promotion pages in the real web view, which runs them in a process of its own, and checks
 * their controls, links, isolation and failures. Two clocks are at work: the page lives by the
 * wall clock, while the game's clock moves only when a test runs frames. Await joins them by
 * running frames of no length until a condition holds, and Evaluate uses it to fetch a script's
 * answer. Tests therefore await anything the page does, and use RunFor for the timers of the game.
 * The tests at the end need no page: two run only where none can be shown, and one parses
 * messages.
 */
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "crosspromotion/PromotionAdTest.h"
#include "crosspromotion/html/OrlindeMessage.h"
#include "crosspromotion/html/XPromoHTMLState.h"
#include "engine/scene/Scenes.h"
#include "engine/webview/WebView.h"
#include "platform/data/Encoding.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/Screenshot.h"

/// WebKit keeps pointers in heaps of its own, where the leak checker cannot see them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libWPE\nleak:libglib-2.0\nleak:libwayland\n";
}

namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The controls sit 46 units from the edges. On a canvas 960 high, 914 is 46 from the bottom.
const Engine::Vec2 CLOSE_CONTROL{494, 914};
const Engine::Vec2 SKIP_CONTROL{494, 46};
const Engine::Vec2 INFO_CONTROL{46, 46};

/// The page's process, from among those that this one has started; 0 when there is none.
pid_t FindWebProcess(pid_t from = getpid()) {
    std::string name;
    if (std::ifstream(fmt::format("/proc/{}/comm", from)) >> name && name == "WPEWebProcess") return from;
    // A process may end during the search. With an error code the iterator is then simply empty,
    // where it would otherwise throw.
    std::error_code gone;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", from), gone)) {
        std::ifstream children(thread.path() / "children");
        for (pid_t child = 0; children >> child;) {
            if (const pid_t found = FindWebProcess(child)) return found;
        }
    }
    return 0;
}

/// Plays pages in the real web view.
class PromotionPage : public Testing::PromotionAdTest {
protected:
    void SetUp() override {
        // Holds the reason why pages cannot be shown here, and is empty when they can.
        const auto& obstacle = Engine::WebView::Obstacle();
        if (!obstacle) return;
        // CI's machine can show pages, so there a page test that cannot run has failed.
        if (std::getenv("TRACKMIRE_EXPECT_PAGES")) FAIL() << *obstacle << " (see scripts/with-web-sandbox)";
        GTEST_SKIP() << *obstacle << " (see scripts/with-web-sandbox)";
    }

    /// The page runs in another process, by the wall clock. The game's clock stands still while it is awaited.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        // The condition is tried again before each frame, so it may itself do something, as in
        // TapUntil. It is also tested before the deadline, so one that already holds succeeds
        // without a frame.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(5ms);
            RunFrame(0);
        }
        return true;
    }

    /// Its answer also shows that all earlier scripts and taps have been dealt with.
    std::string Evaluate(const std::string& script) {
        // Shared with the callback, because an answer may still arrive after the wait has been
        // given up and this method has returned.
        const auto answer = std::make_shared<std::optional<std::string>>();
        auto* view = Engine::Scenes::Get().FindComponent<Engine::WebView>();
        // Failures come back as ordinary text, which matches no expected answer and shows up in
        // the test's message.
        if (!view) return "no page";
        view->RunScript(script, [answer](const auto& result) { *answer = result.text; });
        return Await([&] { return answer->has_value(); }) ? **answer : "no answer";
    }
    [[nodiscard]] bool AwaitInPage(const std::string& condition) {
        return Await([&] { return Evaluate(condition) == "true"; });
    }

    void ShowPage(std::vector<Stage> stages) {
        ShowStages(std::move(stages));
        RunFor(0.2s);
        // The page counts as ready when the info control exists and the point of the close control
        // is covered by a div directly under html, not by the page's own content. Tapping earlier
        // could reach the page instead.
        ASSERT_TRUE(
            AwaitInPage("!!window.initInfoButton && !!document.elementFromPoint(46, 914)?.matches('html > div')"))
            << m_log.Text();
    }

    /// Taps until the control's count-down lets it act.
    [[nodiscard]] bool TapUntil(Engine::Vec2 position, const std::function<bool()>& condition) {
        return Await([&] {
            if (condition()) return true;
            // At a million frames a second, the frames of a tap take almost no game time. Repeated
            // tapping thus cannot run down the game's own timers while the page counts in real
            // time.
            const double frameRate = std::exchange(m_frameRate, 1e6);
            Tap(position);
            m_frameRate = frameRate;
            return false;
        });
    }
};

TEST_F(PromotionPage, TheSamplePageIsPlayedAndLeadsToTheStoreAndOn) {
    // Skipping is possible after 1 s, but closing only after 60 s, longer than the test should
    // take. The second stage is a picture, to which the skip must lead.
    ShowPage({{.url = "promotions/mothlamp-playable.html", .skip = 1000, .close = 60000}, {.close = 1000}});
    // JavaScript joins the list with commas when it becomes text, so one comparison covers four
    // values.
    EXPECT_EQ(Evaluate("[app.type, mraid.getState(), mraid.isViewable(), mraid.getMaxSize().height]"),
              "trackmire,default,true,960");

    Tap({270, 520});
    ASSERT_TRUE(AwaitInPage("hint.textContent == '2 to go'"));
    EXPECT_TRUE(Await([] { return Testing::Screenshot()->At(240, 480).r == 0xff; })) << "the lantern never lit up";
    Testing::Snapshot("promotion-page");

    Tap(CLOSE_CONTROL);  // too early
    Tap({270, 130});
    // One opened address after two taps shows that the early tap on the close control opened
    // nothing.
    ASSERT_TRUE(Await([&] { return m_openedUrls.size() == 1; }));
    Tap(INFO_CONTROL);
    ASSERT_TRUE(Await([&] { return m_openedUrls.size() == 2; }));
    EXPECT_THAT(m_openedUrls, ElementsAre(STORE, PRIVACY));

    ASSERT_TRUE(TapUntil(SKIP_CONTROL, [] { return IsShowing("Image State GB"); }));
    // Opening the privacy page is not a click, and skipping to the picture does not finish the ad.
    EXPECT_THAT(m_heard, ElementsAre("started", "clicked"));
    EXPECT_TRUE(Await([] { return FindWebProcess() == 0; }));
}

TEST_F(PromotionPage, ItsVideoPlaysByItselfAndAgainAfterTheStore) {
    // The video is put into the page itself, so it plays without loading a second file.
    const std::string video = "data:video/mp4;base64," + Platform::EncodeBase64(ShippedContent(TRAILER));
    ShowPage({{Serve("video.html", "<video id='vid' autoplay loop src='" + video + "'></video>")}});
    ASSERT_TRUE(AwaitInPage("vid.currentTime > 0"));
    // Pausing first makes sure that a running video afterwards was started by the return from the
    // store.
    Evaluate("vid.pause(); mraid.open()");
    EXPECT_TRUE(AwaitInPage("!vid.paused"));
}

TEST_F(PromotionPage, APageIsSandboxedAndCannotReachOtherFiles) {
    const std::filesystem::path secret = DataPath() / "secret.js";
    Platform::WriteFileAtomically(secret, "window.stolen = true;");
    ShowPage(
        {{.url = Serve("prying.html",
                       fmt::format(R"html(
        <script>refused = []; secret = "file://{0}";</script>
        <script src="file://{0}" onerror="refused.push('script')"></script>
        <img src="file://{1}" onerror="refused.push('image')">
        <iframe src="file://{0}"></iframe>
        <script>fetch(secret).catch(() => refused.push('fetch'))</script>)html",
                                   secret.native(), (Testing::SourceFolder() / "assets/Content" / POSTER).native()))}});

    // The script, the image and the fetch each report a refusal. The frame reports none, so it is
    // checked below by the number of frames, which must be 0.
    ASSERT_TRUE(AwaitInPage("refused.length == 3"));
    EXPECT_EQ(Evaluate("[typeof stolen, frames.length]"), "undefined,0");
    // The first entry has no inner quotes, so the page reads it as its own variable with the
    // secret's address. The other two are literal addresses.
    for (const char* address : {"secret", "'about:version'", "'ftp://127.0.0.1/'"}) {
        Evaluate(fmt::format("location.href = {}", address));
        // Had the page left, the list of refusals would be gone with it. The answer 3 shows that
        // it is still the same page.
        EXPECT_EQ(Evaluate("refused.length"), "3") << address;
    }
    const pid_t page = FindWebProcess();
    ASSERT_NE(page, 0);
    // This path shows the file system as the page's process sees it. Finding a system folder there
    // proves that the view can be read, so the missing secret below means something.
    EXPECT_TRUE(std::filesystem::exists(fmt::format("/proc/{}/root/usr/lib", page)));
    EXPECT_FALSE(std::filesystem::exists(fmt::format("/proc/{}/root{}", page, secret.native())));
}

TEST_F(PromotionPage, ASecondLoadDoublesNeitherMessagesNorTheDuration) {
    ShowPage({{.url = Serve("page.html", "<p>Hello"), .duration = 2000}, {.close = 1000}});
    RunFor(1s);
    // Reports a finished load by hand halfway through the duration of 2 s, as a page does that
    // loads again.
    Engine::Scenes::Get().FindComponent<Engine::WebView>()->PageFinished.Raise(200, "https://store.example/next");
    Evaluate("mraidbridge.send('orlinde://cta_clicked/'); mraidbridge.send('orlinde://dance')");
    ASSERT_TRUE(Await([&] { return !m_openedUrls.empty(); }));
    // Waits until the unknown message has been dealt with too. It must have no effect.
    Evaluate("0");
    // Well past the duration. A second timer would end the picture stage as well, and finished
    // would be heard.
    RunFor(5s);
    EXPECT_THAT(m_heard, ElementsAre("started", "clicked"));
    EXPECT_TRUE(IsShowing("Image State GB"));
}

TEST_F(PromotionPage, ALinkThatCannotBeOpenedLeavesTheTimersRunning) {
    BeforeEveryStart([] {
        // Stands in for a device that can open no address, so the app is never left and no return
        // will come to resume anything.
        Engine::Provide(std::make_shared<Platform::UrlOpener>([](const std::string&, auto&&) { return false; }));
    });
    ShowPage({{.url = Serve("page.html", "<p>Hello"), .duration = 2000}});
    Evaluate("mraidbridge.send('orlinde://open_info'); mraid.open(); mraidbridge.send('orlinde://open_info')");
    ASSERT_TRUE(Await([&] { return m_heard.size() == 2; }));
    Evaluate("0");
    // Slightly more than the duration of 2 s. If a failed link had paused the timers, the ad would
    // never finish.
    RunFor(2.1s);
    EXPECT_THAT(m_heard, ElementsAre("started", "clicked", "finished"));
}

TEST_F(PromotionPage, ATruncatedPageThatSwallowsTouchesCanStillBeClosed) {
    // The page cancels touches and breaks off inside an open script and an open div. The close
    // control must not depend on the page being well formed or passing touches on.
    ShowPage({{.url = Serve("cut.html",
                            "<script>addEventListener('touchstart', e => e.preventDefault(), {passive: "
                            "false})</script><div><script>for ("),
               .close = 1000}});
    EXPECT_TRUE(TapUntil(CLOSE_CONTROL, [&] { return HasFinished(); }));
}

TEST_F(PromotionPage, APageThatFailsEndsItsStageOnce) {
    const std::string sound = Serve("page.html", "<p>Hello");
    // It would click and then close, if it were given the game's scripts.
    const Testing::LoopbackServer elsewhere([](const std::string&) {
        return Testing::LoopbackServer::Answer("text/html",
                                               "<script>setInterval(() => { window.mraid?.open(); "
                                               "window.mraidbridge?.send('orlinde://close_ad') }, 20)</script>");
    });
    const std::pair<const char*, std::function<void()>> CASES[] = {
        {"empty", [&] { ShowStages({{Serve("empty.html", "")}}); }},
        {"never loads",
         [&] {
             ShowStages({{Serve("loop.html", "<script>for (;;);</script>")}});
             // Goes just past the time allowed for loading, since a page that never loads gives no
             // other sign of failure.
             RunFor(Testing::Seconds(TQXPromo::UI::XPromoHTMLState::LOAD_TIME_LIMIT + 0.1));
         }},
        {"crashes",
         [&] {
             ShowPage({{sound}});
             const pid_t page = FindWebProcess();
             // This check must come before the kill: to kill, 0 means the caller's whole process
             // group, which includes this test.
             ASSERT_NE(page, 0);
             kill(page, SIGKILL);
         }},
        {"hangs when tapped",
         [&] {
             // Loops only once it is touched, so that ShowPage can first find it ready.
             ShowPage({{Serve("hang.html", "<script>addEventListener('touchstart', () => { for (;;); })</script>")}});
             Tap({270, 900});
         }},
        {"leaves for a dead address",
         [&] {
             ShowPage({{sound}});
             // The delay lets the answer to this script come back before the page goes away.
             Evaluate("setTimeout(() => location.href = 'http://127.0.0.1:2/', 100)");
         }},
        {"leaves for another site",
         [&] {
             ShowPage({{sound}});
             Evaluate(fmt::format("setTimeout(() => location.href = '{}', 100)", elsewhere.Url()));
         }},
    };
    for (const auto& [name, fail] : CASES) {
        SCOPED_TRACE(name);
        fail();
        EXPECT_TRUE(Await([&] { return HasFinished(); }));
        // Leaves time for a second ending, such as a timer still running, to be heard. The missing
        // click also shows that the other site was not given the game's scripts.
        RunFor(20s);
        EXPECT_THAT(m_heard, ElementsAre("started", "finished"));
        EXPECT_TRUE(Await([] { return FindWebProcess() == 0; }));
    }
}

using PromotionWithoutWebView = Testing::PromotionAdTest;

TEST_F(PromotionWithoutWebView, AnAdWithAPageGivesWayToTheNext) {
    if (!Engine::WebView::Obstacle()) GTEST_SKIP() << "this machine can show pages";
    // The page bids more and would be chosen if it could be shown. The picture is selected only
    // because the page is passed over.
    Offer({{.name = "page", .bid = 2, .stages = {{"promotions/mothlamp-playable.html"}}}, {.name = "picture"}});
    StartAndDownload();
    EXPECT_EQ(Selected(), "picture");
    EXPECT_THAT(m_log.Text(), HasSubstr(*Engine::WebView::Obstacle()));
}

TEST_F(PromotionWithoutWebView, SaysOnceWhyNoPageIsShownHoweverManyAppsTry) {
    if (!Engine::WebView::Obstacle()) GTEST_SKIP() << "this machine can show pages";
    // The second round is a new app in the same process, so the warning has to be remembered for
    // the process and not for the app.
    for (int app = 0; app < 2; ++app) {
        if (app > 0) Restart();
        Offer({{.name = "page", .bid = 2, .stages = {{"promotions/mothlamp-playable.html"}}}, {.name = "picture"}});
        StartAndDownload();
        EXPECT_EQ(Selected(), "picture");
    }
    // None when an earlier test in this process has found the obstacle already.
    EXPECT_THAT(m_log.Take(Platform::Log::Level::Warning),
                AnyOf(IsEmpty(), ElementsAre(HasSubstr(*Engine::WebView::Obstacle()))));
}

TEST(OrlindeMessage, IsSplitIntoSchemePathAndArguments) {
    // Escapes are decoded, so op%65n becomes open, and the slashes after the path are dropped. A
    // plus becomes a space, a repeated name joins its values with a comma, and bare, which has no
    // value, is left out.
    const OrlindeMessage message("mraid://op%65n//?url=https://a.example/%3Fb&tag=x+y&bare&tag=z");
    EXPECT_EQ(message.scheme, "mraid");
    EXPECT_EQ(message.path, "open");
    EXPECT_THAT(message.args,
                ElementsAre(::testing::Pair("url", "httpsa.example/?b"), ::testing::Pair("tag", "x y,z")));
    // Without the two slashes after the colon, no scheme is recognised.
    EXPECT_EQ(OrlindeMessage("orlinde:close_ad").scheme, "");
}

}  // namespace
