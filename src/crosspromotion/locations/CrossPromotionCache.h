#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/lifetime/Handle.h"
#include "engine/scene/loop/Routine.h"

namespace TQCrossPromotion::CrossPromotion {

/// Downloads each promotion video once into the data folder, and keeps a list of them there.
class CrossPromotionCache final : public Engine::Tracked {
public:
    using Path = std::filesystem::path;

    static constexpr int64_t MIN_EXPIRE_TIME_SECONDS = 259200;
    static constexpr auto LIST_PATH = "/crossPromoCachedList";
    static constexpr auto VIDEO_PATH = "/crossPromoCachedVideo";

    void Init() { LoadListFromDisk(); }

    /// Starts a download unless the video is there or on its way. After a failure the next call tries again.
    void CacheVideo(const std::string& url);
    /// A record whose file has gone is dropped.
    bool IsVideoCached(const std::string& url, bool updateTimeStamp);
    std::optional<Path> GetCachedVideo(const std::string& url);
    void DeleteFromDisk(const std::string& url);
    /// Removes the videos that nobody has asked for within the expiry time. The cache never does so by itself.
    void CleanOutDates();

private:
    struct CPCacheData {
        std::string URL;
        int64_t timeStamp = 0;  // epoch seconds of the last request
        std::string format;
    };

    void LoadListFromDisk();
    void SaveListToDisk() const;
    Engine::Routine DownloadVideo(std::string url, std::string format);
    void Store(const std::string& url, const std::string& format, const std::string& bytes);
    std::optional<Path> GetVideoPath(const std::string& url) const;
    static Path ComposeVideoPath(const std::string& url, std::string format);
    void RemoveUrlFromCachedList(const std::string& url);
    void CalculateExpireDate();

    std::vector<CPCacheData> m_knowUrls;
    std::set<std::string> m_downloadingVideos;
    int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

}  // namespace TQCrossPromotion::CrossPromotion
