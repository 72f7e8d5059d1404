#pragma once

#include <functional>
#include <memory>

#include "local_backend/Backend.h"
#include "platform/net/Url.h"
#include "platform/threads/Workers.h"

namespace LocalBackend {

/// Hands requests for hosts under trackmire.invalid to the backend, on the worker thread, and all others to the
/// network.
class InProcessTransport final : public Platform::HttpTransport {
public:
    /// `epochClock` is read on the sender's thread.
    InProcessTransport(std::shared_ptr<Backend> backend, Platform::Workers& workers,
                       std::function<int64_t()> epochClock, std::shared_ptr<HttpTransport> network)
        : m_backend(std::move(backend)),
          m_workers(workers),
          m_epochClock(std::move(epochClock)),
          m_network(std::move(network)) {}

    static bool Serves(const Platform::Url& url) { return url.host.ends_with(".trackmire.invalid"); }

    void Send(Platform::HttpRequest request, Platform::HttpCallback finished) override;
    void WaitUntilIdle() override;

private:
    std::shared_ptr<Backend> m_backend;
    Platform::Workers& m_workers;
    std::function<int64_t()> m_epochClock;
    std::shared_ptr<HttpTransport> m_network;
};

}  // namespace LocalBackend
