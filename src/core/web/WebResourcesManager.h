#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/web/IWebResourceDelegate.h"
#include "engine/scene/lifetime/Handle.h"
#include "engine/scene/loop/Routine.h"

namespace TQCore::WebResources {

/// Downloads files from the content server and keeps them in the data folder. `url` is always a path on that server.
class WebResourcesManager final : public Engine::Tracked {
public:
    using IDelegate = WebResources::IDelegate;

    static constexpr int64_t MIN_EXPIRE_TIME_SECONDS = 259200;

    void Initialise();

    /// Reports inside the call when the file is already there.
    void CacheResource(const std::string& url, const std::string& resourceId, const Engine::Handle<IDelegate>& del);
    /// The file's path; empty when it is not cached.
    std::string GetCachedResource(const std::string& url);
    /// An entry whose file has gone is dropped.
    bool IsResourceCached(const std::string& url, bool updateTimeStamp);

    /// Forgets the entries that are too old. Their files stay.
    void RemoveExpiredResources();
    void SetExpireDate(int64_t timeInSeconds) { m_expireTimeSeconds = timeInSeconds; }
    void DeleteFromDisk(const std::string& url);

private:
    struct CacheData {
        int64_t timeStamp = 0;
        std::string format;
    };

    Engine::Routine DownloadResource(std::string url, std::string resourceId, Engine::Handle<IDelegate> del);
    bool Store(const std::string& url, const std::string& bytes);
    void SaveTable() const;

    std::map<std::string, CacheData> m_cachedResources;
    std::set<std::string> m_downloadingResources;
    int64_t m_expireTimeSeconds = MIN_EXPIRE_TIME_SECONDS;
};

}  // namespace TQCore::WebResources
