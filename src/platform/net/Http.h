#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// How much of an answer has arrived. A transport that can tell updates it from any thread.
struct HttpProgress {
    std::atomic<int64_t> received{0};
    /// 0 while the size is not known.
    std::atomic<int64_t> expected{0};

    /// From 0 to 1, and 0 while the size is not known.
    float Fraction() const;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::seconds timeout{60};
    size_t maxResponseBytes = size_t{64} << 20;
    /// Optional.
    std::shared_ptr<HttpProgress> progress;
};

struct HttpResponse {
    /// 0 when no whole answer arrived; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    std::string contentType;

    bool Succeeded() const { return status >= 200 && status < 300; }
    static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }
};

using HttpCallback = std::function<void(HttpResponse)>;

/// What carries a request: the network, the in-process backend or a test.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// Must not block. `finished` is called at most once, at any time and from any thread.
    virtual void Send(HttpRequest request, HttpCallback finished) = 0;
    /// Blocks until nothing that will end by itself is in flight.
    virtual void WaitUntilIdle() {}
};

/// The app's HTTP client, for http and https addresses only. Main thread only.
class Http {
public:
    explicit Http(std::shared_ptr<HttpTransport> transport);

    /// `done` runs once, at the start of a later frame, whatever the outcome; never if the app ends first.
    void Send(HttpRequest request, HttpCallback done);

    /// Calls back the requests that have finished, in the order in which they did.
    void Pump();

    const std::shared_ptr<HttpTransport>& Transport() const { return m_transport; }
    void SetTransport(std::shared_ptr<HttpTransport> transport) { m_transport = std::move(transport); }

private:
    struct Mailbox;

    std::shared_ptr<Mailbox> m_mailbox;
    std::shared_ptr<HttpTransport> m_transport;
    std::map<uint64_t, HttpCallback> m_waiting;
    uint64_t m_sent = 0;
};

}  // namespace Platform
