#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/client/ServerCache.h"

namespace TQServer::Server {

class CacheFiles;
class RequestQueue;
struct AuthDetails;
struct CacheSerializer;
struct Request;

/// Carries the cache and the unanswered requests from one run to the next.
class DiskCache {
public:
    /// What an install without a cache of its own starts from: a container, or else a document in the legacy JSON form.
    static constexpr auto SHIPPED_CONTAINER = "Configs/ruvex_cache_serialized.bytes";
    static constexpr auto SHIPPED_DOCUMENT = "Configs/ruvex_cache";

    /// `requeue` queues a request that an earlier run left unanswered.
    DiskCache(ServerCache& cache, const RequestQueue& queue, const AuthDetails& identity,
              std::function<void(Request)> requeue);

    void WriteOutSerializeCache(bool threaded);
    /// Fills the empty cache from the first source that can be read whole: the two generations, the older forms, the
    /// shipped container, the legacy JSON. A damaged file is deleted.
    void LoadCache();
    /// The start of a new app version. A frozen install keeps its cache and applies the updates of these versions; any
    /// other starts from the shipped cache and keeps only its records of these types.
    void CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                           const std::vector<std::string>& diffsToApplyForFrozen);
    void NukeLocalCache();

private:
    using Records = Platform::OrderedMap<std::string, DocumentPtr>;

    bool LoadFile(const std::filesystem::path& file);
    bool LoadShippedContainer();
    void LoadLegacyJson();
    void Restore(const CacheSerializer& root);
    Records SavedRecordsOfTypes(const std::vector<std::string>& objectTypes);
    int64_t FirstGeneration();

    ServerCache& m_cache;
    const RequestQueue& m_queue;
    const AuthDetails& m_identity;
    std::function<void(Request)> m_requeue;
    /// Shared with a threaded write.
    std::shared_ptr<CacheFiles> m_files;
    int m_fileToLoad = 1;
};

}  // namespace TQServer::Server
