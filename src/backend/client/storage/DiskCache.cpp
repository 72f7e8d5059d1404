#include "backend/client/storage/DiskCache.h"

#include <algorithm>

#include "backend/client/identity/AuthDetails.h"
#include "backend/client/storage/CacheFiles.h"
#include "backend/client/storage/CacheSerializer.h"
#include "backend/client/storage/JsonCache.h"
#include "backend/client/wire/JSON.h"
#include "core/utils/VendorID.h"
#include "engine/scene/assets/Assets.h"
#include "platform/diagnostics/Log.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/threads/Workers.h"

namespace TQServer::Server {
namespace {

/// False, with a warning, when `read` throws.
bool TryReading(const std::string& source, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Platform::Log::Warning("The cache in {} cannot be read: {}", source, error.what());
        return false;
    }
}

}  // namespace

DiskCache::DiskCache(ServerCache& cache, const RequestQueue& queue, const AuthDetails& identity,
                     std::function<void(Request)> requeue)
    : m_cache(cache),
      m_queue(queue),
      m_identity(identity),
      m_requeue(std::move(requeue)),
      m_files(std::make_shared<CacheFiles>(Engine::State<Platform::DataFolder>().Path())) {}

void DiskCache::WriteOutSerializeCache(bool threaded) {
    CacheSerializer root = CacheSerializer::Capture(m_cache, m_queue);
    if (threaded) {
        Engine::State<Platform::Workers>().Run(
            [files = m_files, root = std::move(root)] { files->ProcessFileCacheWrite(root); });
    } else if (!m_files->ProcessFileCacheWrite(root)) {
        auto& reporter = Engine::State<Platform::CrashReporter>();
        reporter.Log(fmt::format("WriteOutSerializeCache failed, vendorID: {}, playerID: {}",
                                 TQCore::Utils::VendorID::get(), m_identity.authPlayerId));
        reporter.ReportNonFatal("WriteOutSerializeCache");
    }
}

void DiskCache::LoadCache() {
    const int64_t first = FirstGeneration();
    for (const auto& file : {m_files->Generation(first), m_files->Generation(first + 1), m_files->OlderCompressed(),
                             m_files->OlderPlain()}) {
        if (LoadFile(file)) return;
    }
    if (!LoadShippedContainer()) LoadLegacyJson();
}

void DiskCache::CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                                  const std::vector<std::string>& diffsToApplyForFrozen) {
    if (m_identity.freezeRequests) {
        LoadCache();
        for (const std::string& version : diffsToApplyForFrozen) ApplyShippedUpdate(version, m_cache);
    } else {
        const Records kept = SavedRecordsOfTypes(objectTypesToKeep);
        NukeLocalCache();
        LoadCache();
        for (const auto& [id, record] : kept) m_cache.ReplaceObject(id, record);
    }
    WriteOutSerializeCache(false);
}

void DiskCache::NukeLocalCache() {
    m_cache.ClearAll();
    m_files->DeleteAll();
}

bool DiskCache::LoadFile(const std::filesystem::path& file) {
    std::optional<CacheSerializer> root;
    if (TryReading(file.string(), [&] {
            root = m_files->Read(file);
            if (root) Restore(*root);
        }))
        return root.has_value();

    // Left in place, it would push the good generation out at the next write.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    m_cache.ClearAll();
    return false;
}

bool DiskCache::LoadShippedContainer() {
    const Engine::Assets& assets = Engine::Assets::Get();
    return assets.FindFile(SHIPPED_CONTAINER) &&
           TryReading(SHIPPED_CONTAINER, [&] { Restore(CacheFiles::Unpack(assets.ReadFile(SHIPPED_CONTAINER))); });
}

void DiskCache::LoadLegacyJson() {
    Platform::Json legacy = JSON::JsonDecode(Platform::ReadFile(m_files->LegacyJson()).value_or(""));
    Engine::Assets& assets = Engine::Assets::Get();
    if (!legacy.Is<Platform::JsonTable>() && assets.HasDocument(SHIPPED_DOCUMENT)) {
        TryReading(SHIPPED_DOCUMENT, [&] { legacy = *assets.Document(SHIPPED_DOCUMENT); });
    }
    if (const auto* table = legacy.If<Platform::JsonTable>()) LoadCacheJSON(*table, m_cache, m_requeue);
}

void DiskCache::Restore(const CacheSerializer& root) {
    for (const auto& [id, record] : root.ReadRecords()) m_cache.ReplaceObject(id, record);
    // Nothing is queued before the whole root has been read, and no saved result answers a saved request.
    const auto results = root.ReadResults(m_cache);
    for (Request& request : root.ReadRequests()) m_requeue(std::move(request));
    for (const auto& [key, result] : results) m_cache.AddRequest(key, result);
}

DiskCache::Records DiskCache::SavedRecordsOfTypes(const std::vector<std::string>& objectTypes) {
    Records kept;
    const auto collect = [&](const std::filesystem::path& file) {
        Records records;
        bool found = false;
        TryReading(file.string(), [&] {
            const std::optional<CacheSerializer> root = m_files->Read(file);
            if (root) records = root->ReadRecords();
            found = root.has_value();
        });
        for (const auto& [id, record] : records) {
            if (std::ranges::count(objectTypes, record->objectType) > 0) kept.TryAdd(id, record);
        }
        return found;
    };
    collect(m_files->OlderCompressed());
    const int64_t first = FirstGeneration();
    if (!collect(m_files->Generation(first))) collect(m_files->Generation(first + 1));
    return kept;
}

int64_t DiskCache::FirstGeneration() {
    constexpr std::string_view KEY = "FILE_TO_LOAD";
    constexpr int NONE = -1;
    auto& preferences = Engine::State<Platform::Preferences>();
    if (const int asked = preferences.GetInt(KEY, NONE); asked != NONE) {
        m_fileToLoad = asked;
        preferences.SetInt(KEY, NONE);
    }
    return m_fileToLoad;
}

}  // namespace TQServer::Server
