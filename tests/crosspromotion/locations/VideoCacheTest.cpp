/*
 * Checks that promotion videos are downloaded once, survive into another cache object, and expire
 * when they go unused. The fixture answers requests to one host itself and counts them, so each
 * test can tell a download from a cache hit. Fetch asks for a video and then steps the app so that
 * the work can finish.
 */
#include "crosspromotion/locations/CrossPromotionCache.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

struct VideoCache : Testing::AppTest {
    VideoCache() {
        m_intercept = [this](const Platform::HttpRequest& request, const Platform::HttpCallback& answer) {
            // Returning false leaves requests to other hosts to their usual handling.
            if (!request.url.starts_with("https://videos.example/")) return false;
            ++m_downloads;
            answer({m_status, "bytes of " + request.url});
            return true;
        };
    }

    void Fetch(const std::string& url) {
        // Two requests in a row, so a repeat that started its own download would show in
        // m_downloads.
        m_cache.CacheVideo(url);
        m_cache.CacheVideo(url);
        Step(3);
    }

    const std::string A = "https://videos.example/a.mp4";
    const std::string B = "https://videos.example/b.mp4";
    CrossPromotionCache m_cache;
    int m_status = 200;
    int m_downloads = 0;
};

TEST_F(VideoCache, AVideoIsDownloadedOnceUnlessThatFailedOrItsFileIsGone) {
    StartWithoutScene();
    m_status = 404;
    Fetch(A);
    EXPECT_FALSE(m_cache.GetCachedVideo(A));
    m_status = 200;
    Fetch(A);
    Fetch(A);
    // The 404 was the first download and the retry the second. The last Fetch found the file.
    EXPECT_EQ(m_downloads, 2);

    CrossPromotionCache nextRun;
    nextRun.Init();
    const auto file = nextRun.GetCachedVideo(A).value();
    EXPECT_THAT(file.filename().native(), testing::MatchesRegex("crossPromoCachedVideo[0-9A-F]{32}\\.mp4"));
    EXPECT_EQ(Platform::ReadFile(file), "bytes of " + A);

    std::filesystem::remove(file);
    Fetch(A);
    EXPECT_EQ(m_downloads, 3);
    EXPECT_EQ(m_cache.GetCachedVideo(A), file);
}

TEST_F(VideoCache, NeitherAnOddUrlNorADamagedListDoesHarm) {
    StartWithoutScene();
    Platform::WriteFileAtomically(DataPath() / "crossPromoCachedList", "rubbish");
    m_cache.Init();
    // A file name copied from these addresses would hold folder separators, or be longer than
    // common file systems allow.
    for (const std::string& url : {A + "/sub/folder", A + "?key=" + std::string(300, 'k')}) {
        Fetch(url);
        EXPECT_EQ(m_cache.GetCachedVideo(url).value().parent_path(), DataPath());
    }
}

TEST_F(VideoCache, OnlyWhatNobodyAskedForInThreeDaysExpires) {
    PatchSettings(R"({"crossPromotionGlobalSettings": {"videoCacheExpireTime": 86400000}})");
    Start();
    Fetch(A);
    Fetch(B);
    const auto file = m_cache.GetCachedVideo(A).value();
    AdvanceClock(71h);
    m_cache.CleanOutDates();
    EXPECT_TRUE(std::filesystem::exists(file));

    // Asking again at hour 71 renews B. At hour 73 A has gone unused for over three days, B for
    // two hours.
    Fetch(B);
    AdvanceClock(2h);
    m_cache.CleanOutDates();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(m_cache.GetCachedVideo(B));
}

}  // namespace
}  // namespace TQCrossPromotion::CrossPromotion
