#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "local_backend/GameData.h"
#include "platform/net/Http.h"

namespace LocalBackend {

class Store;

/// An HTTP request, however it arrived. Path and query are still percent-encoded.
struct Incoming {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    int64_t epochMilliseconds = 0;
};

/// The stand-in for the publisher's service: one request handler, safe to call from any thread.
class Backend {
public:
    static constexpr size_t MAX_REQUEST_BYTES = size_t{512} << 10;

    /// The database is opened in `dataFolder` by the first request that needs it.
    Backend(std::filesystem::path dataFolder, std::vector<std::filesystem::path> assetFolders);
    ~Backend();

    /// Never throws: whatever goes wrong is answered with an error envelope.
    Platform::HttpResponse Handle(const Incoming& request);

private:
    Platform::HttpResponse Dispatch(const Incoming& request);

    std::filesystem::path m_dataFolder;
    GameData m_data;
    std::mutex m_storeMutex;
    std::unique_ptr<Store> m_store;
};

}  // namespace LocalBackend
