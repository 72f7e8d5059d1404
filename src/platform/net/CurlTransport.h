#pragma once

#include <filesystem>
#include <memory>

#include "platform/net/Http.h"

namespace Platform {

/// The network, served by a thread of its own. Certificates are always validated.
class CurlTransport final : public HttpTransport {
public:
    /// The authorities in `extraCaFile` are trusted as well as the system's.
    explicit CurlTransport(const std::filesystem::path& extraCaFile = {});
    /// Abandons what is in flight.
    ~CurlTransport() override;

    void Send(HttpRequest request, HttpCallback finished) override;
    void WaitUntilIdle() override;

private:
    class Pool;

    std::filesystem::path m_extraCaFile;
    std::unique_ptr<Pool> m_pool;  // made by the first request: most runs never use the network
};

}  // namespace Platform
