/*
 * Tests the downloading and caching of web resources and images without a network. The fixture
 * intercepts each HTTP request and keeps its callback, so a test decides when and how the request
 * is answered. Results, failures and progress are noted as text in m_heard, in the order they
 * arrive. Answers and callbacks need frames to get through, hence the steps around them.
 */
#include "core/web/WebImage.h"
#include "core/web/WebResourcesManager.h"
#include "engine/render/Texture.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"

namespace TQCore {
namespace {

using testing::ElementsAre;
using Utils::WebImage;

struct Web : Testing::AppTest, Engine::Tracked, WebResources::IDelegate {
    Web() {
        m_intercept = [this](const Platform::HttpRequest& request, Platform::HttpCallback answer) {
            m_pending.push_back(std::move(answer));
            m_progress = request.progress;
            return true;
        };
        StartWithoutScene();
    }

    void Answer(int status, const std::string& body) {
        Step();
        // Exactly one request may be waiting, which is how the tests see that callers of the same
        // address share one download.
        ASSERT_EQ(m_pending.size(), 1U);
        // The list is emptied before the callback runs, so a request that the answer sets off is
        // kept for the next call.
        std::exchange(m_pending, {}).front()({status, body});
        Step(3);
    }

    void RequestImage(const std::string& name, float timeout = WebImage::NO_TIMEOUT) {
        WebImage::Request(
            "https://images.example/a.png",
            [=, this](const WebImage::ServerImage&) { m_heard.push_back(name + " ok"); },
            [=, this](const std::string& error) { m_heard.push_back(name + ": " + error); },
            [=, this](const Utils::ProgressResponse& progress) {
                m_heard.push_back(fmt::format("{} at {}{}", name, progress.progress, progress.isDone ? ", done" : ""));
            },
            name, timeout);
    }

    /// What was heard besides progress.
    std::vector<std::string> Outcomes() {
        std::vector<std::string> heard = Heard();
        std::erase_if(heard, [](const std::string& each) { return each.find(" at ") != std::string::npos; });
        return heard;
    }

    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override {
        m_heard.push_back(resourceId + (succeeded ? " ok" : " failed"));
    }

    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    const std::string m_png = Engine::Texture(2, 2).EncodePng();
    std::vector<Platform::HttpCallback> m_pending;
    std::shared_ptr<Platform::HttpProgress> m_progress;
    std::vector<std::string> m_heard;
};

TEST_F(Web, AResourceIsDownloadedOnceAndKeptInsideItsFolder) {
    // The address tries to climb out of the folder with its dots. The file must still lie directly
    // in the cache folder.
    const std::string url = "ads/v1./../../evil";
    WebResources::WebResourcesManager first;
    for (const char* id : {"a", "b", "c"}) first.CacheResource(url, id, this);
    // A failure ends only the request of a, which started the download. The others get a new
    // download, and the second answer serves both.
    Answer(404, "gone");
    Answer(200, "bytes");
    EXPECT_THAT(Heard(), ElementsAre("a failed", "b ok", "c ok"));

    // A second manager has nothing in memory, so what it finds after Initialise was read from
    // disk.
    WebResources::WebResourcesManager later;
    later.Initialise();
    const std::filesystem::path file = later.GetCachedResource(url);
    EXPECT_EQ(file.parent_path(), DataPath() / "WebResourcesCachedData");
    EXPECT_EQ(Platform::ReadFile(file), "bytes");

    AdvanceClock(73h);
    later.RemoveExpiredResources();
    EXPECT_FALSE(later.IsResourceCached(url, false));
    first.DeleteFromDisk(url);
    EXPECT_FALSE(first.IsResourceCached(url, false));
}

TEST_F(Web, AllWhoJoinADownloadGetTheImageButOnlyItsStarterHearsOfProgressAndFailure) {
    RequestImage("a");
    RequestImage("b");
    m_progress->expected = 400;
    // Progress is the received share of the expected bytes: 100 of 400 gives 0.25, and 300 gives
    // 0.75.
    m_progress->received = 100;
    Step();
    m_progress->received = 300;
    Step();
    std::exchange(m_pending, {}).front()({200, m_png});
    Step(3);
    EXPECT_THAT(Heard(), ElementsAre("a at 0", "a at 0.25", "a at 0.75", "a at 1, done", "a ok", "b ok"));

    WebImage::ClearCache();
    // Clearing the cache is not enough to force a download, since a copy on disk would serve. It
    // must also have grown old.
    AdvanceClock(4320s);
    for (const int status : {200, 500}) {
        RequestImage("a");
        RequestImage("b");
        // Cancelling does not silence a while b has joined: the download goes on and a still hears
        // how it failed. The joined b hears nothing.
        WebImage::CancelRequest("a");
        Answer(status, "no picture");
    }
    EXPECT_THAT(Outcomes(), ElementsAre("a: the answer is not an image", "a: HTTP status 500"));

    // The time limit of 1 s belongs to the starter. No answer ever comes, and b is not told of the
    // timeout.
    RequestImage("a", 1);
    RequestImage("b");
    RunFor(2s);
    EXPECT_THAT(Outcomes(), ElementsAre("a: timeout"));
}

TEST_F(Web, AnImageComesFromDiskUntilItsCopyIsOld) {
    RequestImage("a");
    Answer(200, m_png);
    RequestImage("b");
    Step();
    // Nothing was requested for b, so its image came from the copy that the download for a left
    // behind.
    EXPECT_TRUE(m_pending.empty());

    AdvanceClock(4320s);
    RequestImage("c");
    Answer(200, m_png);
    EXPECT_THAT(Outcomes(), ElementsAre("a ok", "b ok", "c ok"));
}

TEST_F(Web, FailedDiskReadsDoNotUseUpTheSlots) {
    int failures = 0;
    for (int i = 0; i < 12; ++i) {
        WebImage::LoadImageFromDisk(
            "file:///missing/" + std::to_string(i), nullptr, [&](const std::string&) { ++failures; }, nullptr, "key");
    }
    // Five reads are tried at once and the other seven wait. If a failed read kept its slot, the
    // count would stay at 5 in the steps that follow.
    EXPECT_EQ(failures, 5);
    Step(4);
    EXPECT_EQ(failures, 12);
}

}  // namespace
}  // namespace TQCore
