/*
 * Keeps promotion videos in the data folder, with a saved list of address, time stamp and format
 * for each. `CacheVideo` starts a download for an unknown video, and `Store` writes the file and
 * then its record. Lookups go through the list but also check the file, and drop a record whose
 * file is gone. `CleanOutDates` removes what has not been asked for within the expiry time. Each
 * change to the list is written to disk at once.
 */
#include "crosspromotion/locations/CrossPromotionCache.h"

#include <algorithm>

#include "core/scene/CoroutineHelper.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/web/Download.h"
#include "platform/data/Binary.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using TQCore::Utils::TimeUtils::GetEpochTimeSeconds;

constexpr Platform::BinaryFormat LIST_FORMAT{"promotion videos"};
constexpr size_t MAX_EXTENSION_LENGTH = 64;

// Joins plain text and adds no separator, so one has to be in the folder's path or in the name.
std::filesystem::path InDataFolder(const std::string& name) {
    return Engine::State<Platform::DataFolder>().Path().native() + name;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void CrossPromotionCache::CacheVideo(const std::string& url) {
    // Asking for a video that is already there renews its time stamp, which puts off its expiry.
    if (url.empty() || IsVideoCached(url, true)) return;
    // For a name ending in "clip.mp4?x=1" this is "mp4?x=1"; `ComposeVideoPath` later turns it
    // into "mp4_x_1".
    const std::string format = url.substr(url.rfind('.') + 1);  // the whole URL when it has no dot
    TQCore::Utils::CoroutineHelper::Run(DownloadVideo(url, format));
}

bool CrossPromotionCache::IsVideoCached(const std::string& url, bool updateTimeStamp) {
    const auto record = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (record == m_knowUrls.end()) return false;
    if (std::error_code ignored; !std::filesystem::is_regular_file(ComposeVideoPath(url, record->format), ignored)) {
        // Without its record the video counts as unknown, so the next `CacheVideo` fetches it
        // again. The removal invalidates `record`, which must not be used after it.
        RemoveUrlFromCachedList(url);
        return false;
    }
    if (updateTimeStamp) {
        record->timeStamp = GetEpochTimeSeconds();
        SaveListToDisk();
    }
    return true;
}

std::optional<CrossPromotionCache::Path> CrossPromotionCache::GetCachedVideo(const std::string& url) {
    // Looking a video up does not renew its time stamp; only `CacheVideo` does.
    return IsVideoCached(url, false) ? GetVideoPath(url) : std::nullopt;
}

// Leaves the record in place, so the caller has to remove that afterwards. The order matters,
// since the file's path is found through the record.
void CrossPromotionCache::DeleteFromDisk(const std::string& url) {
    std::error_code ignored;
    if (const auto file = GetCachedVideo(url)) std::filesystem::remove(*file, ignored);
}

void CrossPromotionCache::CleanOutDates() {
    CalculateExpireDate();
    const int64_t oldestKept = GetEpochTimeSeconds() - m_expireTimeSeconds;
    // Goes through a copy, because removing a record changes the list itself, and the address
    // passed along must outlive its own record.
    for (const CPCacheData& record : std::vector(m_knowUrls)) {
        // With the time at 1000000 and an expiry of 86400 seconds, a stamp of 913600 is just kept
        // and 913599 is removed.
        if (record.timeStamp >= oldestKept) continue;
        DeleteFromDisk(record.URL);
        RemoveUrlFromCachedList(record.URL);
    }
}

void CrossPromotionCache::LoadListFromDisk() {
    const auto bytes = Platform::ReadFile(InDataFolder(LIST_PATH));
    // On a first run there is no file, and the list stays as it is.
    if (!bytes) return;
    try {
        Platform::BinaryReader reader(*bytes, LIST_FORMAT);
        std::vector<CPCacheData> records(reader.ReadCount());
        // Braces evaluate from left to right, so the reads follow the order in which
        // `SaveListToDisk` writes: address, time stamp, format.
        for (CPCacheData& record : records) record = {reader.ReadString(), reader.ReadInt64(), reader.ReadString()};
        // Replaced only once everything has been read, so a damaged file cannot leave half a list.
        m_knowUrls = std::move(records);
    } catch (const Platform::BinaryError& error) {
        Platform::Log::Warning("the list of promotion videos is damaged: {}", error.what());
    }
}

void CrossPromotionCache::SaveListToDisk() const {
    Platform::BinaryWriter writer(LIST_FORMAT);
    writer.WriteCount(m_knowUrls.size());
    for (const CPCacheData& record : m_knowUrls) {
        writer.WriteString(record.URL);
        writer.WriteInt64(record.timeStamp);
        writer.WriteString(record.format);
    }
    try {
        Platform::WriteFileAtomically(InDataFolder(LIST_PATH), writer.Bytes());
    } catch (const Platform::FileError& error) {
        // A failed save is only logged; the list in memory stays valid for this run.
        Platform::Log::Warning("cannot save the list of promotion videos: {}", error.what());
    }
}

// Takes its texts by value, because the routine goes on over later frames, when the caller's
// strings may be gone.
Engine::Routine CrossPromotionCache::DownloadVideo(std::string url, std::string format) {
    // A second request for an address that is still loading ends here.
    if (!m_downloadingVideos.insert(url).second) co_return;
    const Engine::Handle alive(this);
    const TQCore::Utils::Download download(url);
    while (!download.IsDone()) co_await Engine::NextFrame();
    // The cache may have gone during the wait, so this check must come before any member is
    // touched.
    if (!alive) co_return;
    // Done for a failed download too, so that a later request can try again.
    m_downloadingVideos.erase(url);
    if (download.Error().empty()) Store(url, format, download.Bytes());
}

void CrossPromotionCache::Store(const std::string& url, const std::string& format, const std::string& bytes) {
    try {
        // The file comes first: if writing it throws, no record is added for a video that is not
        // there.
        Platform::WriteFileAtomically(ComposeVideoPath(url, format), bytes);
        m_knowUrls.push_back({url, GetEpochTimeSeconds(), format});
        SaveListToDisk();
    } catch (const Platform::FileError& error) {
        Platform::Log::Warning("cannot keep a promotion video: {}", error.what());
    }
}

// Goes by the list alone; `GetCachedVideo` checks the file before calling it.
std::optional<CrossPromotionCache::Path> CrossPromotionCache::GetVideoPath(const std::string& url) const {
    const auto record = std::ranges::find(m_knowUrls, url, &CPCacheData::URL);
    if (record == m_knowUrls.end()) return std::nullopt;
    return ComposeVideoPath(url, record->format);
}

CrossPromotionCache::Path CrossPromotionCache::ComposeVideoPath(const std::string& url, std::string format) {
    // The format is the backend's text: it must not lead into another folder, nor make the name too long.
    std::ranges::replace_if(format, std::not_fn(IsLetterOrDigit), '_');
    // The hash gives every address a name of the same length without characters that matter to a
    // path. The format is part of the name, which is why the record has to keep it.
    return InDataFolder(VIDEO_PATH + TQCore::Utils::Encryption::CalculateMD5Hash(url) + "." +
                        format.substr(0, MAX_EXTENSION_LENGTH));
}

void CrossPromotionCache::RemoveUrlFromCachedList(const std::string& url) {
    std::erase_if(m_knowUrls, [&](const CPCacheData& record) { return record.URL == url; });
    // Saves even when nothing matched.
    SaveListToDisk();
}

void CrossPromotionCache::CalculateExpireDate() {
    // The setting is in milliseconds: 172800000 gives 172800 seconds, unless the minimum is
    // higher.
    m_expireTimeSeconds = std::max(MIN_EXPIRE_TIME_SECONDS, Settings::CrossPromotion()->videoCacheExpireTime / 1000);
}

}  // namespace TQCrossPromotion::CrossPromotion
