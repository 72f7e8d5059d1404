/*
 * Keeps downloaded files on disk together with a table of URL, time stamp and format, which is
 * saved on changes and read back by Initialise. CacheResource answers at once from the table or
 * starts DownloadResource, which fetches the bytes, passes them to Store and reports to the
 * delegate. Initialise should run before other calls, because a save made earlier would replace
 * the old table on disk. Lookups check the file itself as well as the table, so an entry alone
 * does not count as cached.
 */
#include "core/web/WebResourcesManager.h"

#include <algorithm>

#include "core/scene/CoroutineHelper.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "core/web/Download.h"
#include "platform/config/Configuration.h"
#include "platform/data/Binary.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace TQCore::WebResources {
namespace {

using Utils::TimeUtils::GetEpochTimeSeconds;

constexpr auto CACHED_DATA_LIST_PATH = "WebResourcesCachedList";
constexpr auto CACHED_RESOURCES_PATH = "WebResourcesCachedData";
constexpr Platform::BinaryFormat TABLE_FORMAT{"web resources"};

std::filesystem::path InDataFolder(const char* name) {
    return Engine::State<Platform::DataFolder>().Path() / name;
}

std::filesystem::path FileOf(const std::string& url, std::string format) {
    // The format is the backend's text, and must not lead into another folder.
    std::ranges::replace_if(
        format, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    // The hash gives a flat file name for any URL, and cleaning the format here lets the table
    // keep it raw: "a/b" is stored as it is, yet leads to a name ending in ".a_b" both when
    // writing and when looking up.
    return InDataFolder(CACHED_RESOURCES_PATH) / (Utils::Encryption::CalculateMD5Hash(url) + "." + format);
}

void Report(const Engine::Handle<IDelegate>& del, const std::string& resourceId, bool succeeded) {
    if (del) del->GetWebResourceCacheFinished(resourceId, succeeded);
}

}  // namespace

void WebResourcesManager::Initialise() {
    const std::optional<std::string> bytes = Platform::ReadFile(InDataFolder(CACHED_DATA_LIST_PATH));
    if (!bytes) return;
    try {
        Platform::BinaryReader reader(*bytes, TABLE_FORMAT);
        // The fields must be read in the order in which SaveTable writes them: URL, time stamp,
        // format.
        for (size_t left = reader.ReadCount(); left > 0; --left) {
            CacheData& entry = m_cachedResources[reader.ReadString()];
            entry.timeStamp = reader.ReadInt64();
            entry.format = reader.ReadString();
        }
    } catch (const Platform::BinaryError& error) {
        Platform::Log::Warning("{} is damaged: {}", CACHED_DATA_LIST_PATH, error.what());
        // Entries read before the damage was met are dropped too, so the run starts with an empty
        // table, not with half of one.
        m_cachedResources.clear();
        std::error_code ignored;
        std::filesystem::remove(InDataFolder(CACHED_DATA_LIST_PATH), ignored);
    }
}

void WebResourcesManager::CacheResource(const std::string& url, const std::string& resourceId,
                                        const Engine::Handle<IDelegate>& del) {
    if (url.empty()) return Report(del, resourceId, false);
    // Asking again for a cached file renews its time stamp, which puts off its expiry.
    if (IsResourceCached(url, true)) return Report(del, resourceId, true);
    Utils::CoroutineHelper::Run(DownloadResource(url, resourceId, del));
}

std::string WebResourcesManager::GetCachedResource(const std::string& url) {
    // The call to at() cannot throw here, since IsResourceCached returns true only for a URL that
    // is in the table.
    return IsResourceCached(url, false) ? FileOf(url, m_cachedResources.at(url).format).string() : std::string();
}

// Not a pure query: it saves the table after renewing a stamp, and also when the file has gone and
// the entry is erased. Only an unknown URL, or a present file without an update, leaves the disk
// alone.
bool WebResourcesManager::IsResourceCached(const std::string& url, bool updateTimeStamp) {
    const auto entry = m_cachedResources.find(url);
    if (entry == m_cachedResources.end()) return false;

    std::error_code ignored;
    const bool present = std::filesystem::is_regular_file(FileOf(url, entry->second.format), ignored);
    if (present && !updateTimeStamp) return true;
    if (present) {
        entry->second.timeStamp = GetEpochTimeSeconds();
    } else {
        m_cachedResources.erase(entry);
    }
    SaveTable();
    return present;
}

void WebResourcesManager::RemoveExpiredResources() {
    // With the default of 259200 s and a present time of 1000000, the limit is 740800: a stamp of
    // 740800 stays and 740799 goes.
    const int64_t oldest = GetEpochTimeSeconds() - m_expireTimeSeconds;
    if (std::erase_if(m_cachedResources, [&](const auto& entry) { return entry.second.timeStamp < oldest; }) > 0) {
        SaveTable();
    }
}

// Removes only the file. The entry stays until the next lookup misses the file and drops it.
void WebResourcesManager::DeleteFromDisk(const std::string& url) {
    std::error_code ignored;
    if (const std::string file = GetCachedResource(url); !file.empty()) std::filesystem::remove(file, ignored);
}

Engine::Routine WebResourcesManager::DownloadResource(std::string url, std::string resourceId,
                                                      Engine::Handle<IDelegate> del) {
    // The manager may be destroyed while the routine waits, so after each wait this handle is
    // tested before a member is touched.
    const Engine::Handle self = this;
    if (!m_downloadingResources.insert(url).second) {
        while (self && m_downloadingResources.contains(url)) co_await Engine::NextFrame();
        // Starts over once the other download has ended. After a success this finds the file and
        // reports; after a failure it makes an attempt of its own.
        if (self) CacheResource(url, resourceId, del);
        co_return;
    }

    const Utils::Download download(Engine::State<Platform::Configuration>().contentBaseUrl + url);
    while (!download.IsDone()) co_await Engine::NextFrame();
    if (!self) co_return;
    const bool succeeded = download.Error().empty() && Store(url, download.Bytes());
    // Erased before the report, so that a delegate that asks for the same URL again does not wait
    // for this finished download. After the report no member is used, so the delegate may also
    // destroy the manager.
    m_downloadingResources.erase(url);
    Report(del, resourceId, succeeded);
}

bool WebResourcesManager::Store(const std::string& url, const std::string& bytes) {
    // "pics/a.png" gives "png". Without a dot rfind returns npos, and npos + 1 wraps to 0.
    const std::string format = url.substr(url.rfind('.') + 1);  // the whole path when it has no dot
    try {
        Platform::WriteFileAtomically(FileOf(url, format), bytes);
    } catch (const Platform::FileError& error) {
        Platform::Log::Warning("cannot keep a download: {}", error.what());
        return false;
    }
    // Entered only after the file is written, so a failed write adds no entry.
    m_cachedResources[url] = {GetEpochTimeSeconds(), format};
    SaveTable();
    return true;
}

void WebResourcesManager::SaveTable() const {
    Platform::BinaryWriter writer(TABLE_FORMAT);
    // The count comes first because Initialise uses it to know how many entries follow.
    writer.WriteCount(m_cachedResources.size());
    for (const auto& [url, entry] : m_cachedResources) {
        writer.WriteString(url);
        writer.WriteInt64(entry.timeStamp);
        writer.WriteString(entry.format);
    }
    try {
        Platform::WriteFileAtomically(InDataFolder(CACHED_DATA_LIST_PATH), writer.Bytes());
    } catch (const Platform::FileError& error) {
        // The table in memory stays valid for this run; only the list on disk is out of date.
        Platform::Log::Warning("cannot save the list of downloads: {}", error.what());
    }
}

}  // namespace TQCore::WebResources
