#include "backend/client/storage/CacheFiles.h"

#include "backend/client/storage/CacheSerializer.h"
#include "platform/data/Binary.h"
#include "platform/data/Gzip.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"

namespace TQServer::Server {

constexpr size_t LENGTH_BYTES = 4;
constexpr size_t MAX_CONTENT_BYTES = Platform::DEFAULT_GUNZIP_LIMIT;

std::filesystem::path CacheFiles::Generation(int64_t number) const {
    return m_folder / ("ruvex_cache.dat.gz" + std::to_string(number));
}

std::optional<CacheSerializer> CacheFiles::Read(const std::filesystem::path& file) const {
    const std::optional<std::string> bytes = Platform::ReadFile(file);
    if (!bytes) return std::nullopt;
    return file == OlderPlain() ? CacheSerializer::FromBytes(*bytes) : Unpack(*bytes);
}

bool CacheFiles::ProcessFileCacheWrite(const CacheSerializer& root) {
    const std::scoped_lock lock(m_cacheWriteLock);
    try {
        Platform::WriteFileAtomically(Generation(1), Pack(root), {.keepPreviousAs = Generation(2)});
        return true;
    } catch (const std::exception& error) {
        Platform::Log::Error("Failed to serialize. Reason: {}", error.what());
        return false;
    }
}

void CacheFiles::DeleteAll() const {
    for (const auto& file : {OlderCompressed(), Generation(1), Generation(2), OlderPlain()}) {
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) Platform::Log::Warning("{} cannot be deleted: {}", file.string(), error.message());
    }
}

std::string CacheFiles::Pack(const CacheSerializer& root) {
    const std::string content = root.ToBytes();
    if (content.size() > MAX_CONTENT_BYTES) throw Platform::BinaryError("the cache is too large to be read back");
    std::string container;
    for (size_t i = 0; i < LENGTH_BYTES; ++i) container += static_cast<char>(content.size() >> (8 * i));
    return container + Platform::Gzip(content);
}

CacheSerializer CacheFiles::Unpack(std::string_view container) {
    if (container.size() < LENGTH_BYTES) throw Platform::BinaryError("its length is missing");
    // Read as unsigned, so that a negative length is one that is too large.
    size_t length = 0;
    for (size_t i = 0; i < LENGTH_BYTES; ++i) length |= size_t{static_cast<unsigned char>(container[i])} << (8 * i);
    if (length > MAX_CONTENT_BYTES) throw Platform::BinaryError("its length is out of range");

    const std::optional<std::string> content = Platform::Gunzip(container.substr(LENGTH_BYTES), length);
    if (!content || content->size() != length) throw Platform::BinaryError("it does not unpack to its length");
    return CacheSerializer::FromBytes(*content);
}

}  // namespace TQServer::Server
