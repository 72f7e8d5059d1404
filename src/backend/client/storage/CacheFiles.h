#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace TQServer::Server {

struct CacheSerializer;

/// The cache's files in the data folder: two generations, and the forms that earlier versions wrote.
class CacheFiles {
public:
    explicit CacheFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// 1 is the latest write, 2 the one before.
    std::filesystem::path Generation(int64_t number) const;
    std::filesystem::path OlderCompressed() const { return m_folder / "ruvex_cache.dat.bz"; }
    std::filesystem::path OlderPlain() const { return m_folder / "ruvex_cache.dat"; }
    std::filesystem::path LegacyJson() const { return m_folder / "ruvex_cache.txt"; }

    /// None when there is no such file. Throws when it is damaged.
    std::optional<CacheSerializer> Read(const std::filesystem::path& file) const;
    /// The generations move on only once the new one is whole on disk. Safe on any thread.
    bool ProcessFileCacheWrite(const CacheSerializer& root);
    /// All but the legacy JSON file.
    void DeleteAll() const;

    /// A container is the content's length, 32 bits little-endian, and then the content, gzipped.
    static std::string Pack(const CacheSerializer& root);
    /// Throws when it is damaged.
    static CacheSerializer Unpack(std::string_view container);

private:
    std::filesystem::path m_folder;
    std::mutex m_cacheWriteLock;
};

}  // namespace TQServer::Server
