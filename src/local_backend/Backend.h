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
    /// The scheme, host and port that the request was addressed to, which the answer's addresses of content use.
    std::string origin;
};

/// The stand-in for the publisher's service: one request handler, safe to call from any thread.
class Backend {
public:
    static constexpr size_t MAX_REQUEST_BYTES = size_t{512} << 10;
    /// Below this path lie the files of assets/Content, which anyone may download.
    static constexpr std::string_view CONTENT_PATH = "/content/";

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
