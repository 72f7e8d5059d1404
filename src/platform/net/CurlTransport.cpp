/*
 * Runs HTTP requests through libcurl's multi interface on a single worker thread. Send wraps each
 * request in a Transfer with its own easy handle and queues it in the Pool; the worker moves
 * queued transfers to the running set, drives them and calls each one back when it ends. The mutex
 * guards the queue and the in-flight count, while the running set is the worker's until it is
 * joined. Callbacks therefore run on the worker thread, not on the sender's.
 */
#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/Url.h"

namespace Platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
// Only an upper bound: socket activity or curl_multi_wakeup ends the poll sooner.
constexpr int LONGEST_POLL_MILLISECONDS = 1000;

/// One request on its way.
class Transfer {
public:
    Transfer(HttpRequest request, HttpCallback finished, const std::filesystem::path& extraCaFile)
        : m_request(std::move(request)), m_finished(std::move(finished)) {
        SetAddress();
        SetMessage();
        // This replaces the system's bundle, but the same authorities are still found in the system's folder.
        if (!extraCaFile.empty()) Set(CURLOPT_CAINFO, extraCaFile.c_str());
        // Keeps libcurl from using signals for its timeouts, which would not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT, static_cast<long>(m_request.timeout.count()));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (m_request.progress) {
            Set(CURLOPT_NOPROGRESS, 0L);
            Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
            Set(CURLOPT_XFERINFODATA, m_request.progress.get());
        }
    }

    ~Transfer() {
        // The handle still refers to the header list, so it goes first.
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return m_handle; }

    // Any HTTP status counts as an answer here, 404 included; only a transfer that broke off
    // becomes a Failure. CURLE_WRITE_ERROR is what Receive brings about by refusing a chunk.
    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return m_finished(HttpResponse::Failure("The answer is too large"));
        if (result != CURLE_OK) return m_finished(HttpResponse::Failure(curl_easy_strerror(result)));
        long status = 0;
        const char* type = nullptr;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_handle, CURLINFO_CONTENT_TYPE, &type);
        m_finished({.status = static_cast<int>(status), .body = std::move(m_body), .contentType = type ? type : ""});
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_handle, option, value);
    }

    void SetAddress() {
        const Url url = Url::Parse(m_request.url).value_or(Url{});
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect of any other method comes back to the caller as the answer, so its body is
        // not sent on to a second address.
        Set(CURLOPT_FOLLOWLOCATION, m_request.method == "GET" ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // A request that began on https cannot be led down to plain http; one that began on http
        // may move up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.scheme == "https" ? "https" : "http,https");
        if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
    }

    void SetMessage() {
        for (const auto& [name, value] : m_request.headers) {
            const std::string line = name + ": " + value;
            // A line break inside a name or value would start a header of its own, so such a
            // header is left out.
            if (line.find_first_of("\r\n") == std::string::npos) m_headers = curl_slist_append(m_headers, line.c_str());
        }
        // A name without a value removes the header that libcurl would add to larger bodies, and
        // with it the wait for a 100 Continue.
        m_headers = curl_slist_append(m_headers, "Expect:");
        Set(CURLOPT_HTTPHEADER, m_headers);
        if (m_request.method == "GET") return;
        // On a kept connection that turns out to be closed, libcurl would send the request again by itself, up to five
        // times. Only a GET may be repeated unasked: whether another request goes out again is its sender's choice.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
        // libcurl keeps this pointer without copying, so the body in m_request must stay unchanged
        // while the transfer lives. The size is given apart, so zero bytes in the body are sent
        // too.
        Set(CURLOPT_POSTFIELDS, m_request.body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Returning less than `count` makes libcurl stop the transfer. With a limit of 100 and 90
        // bytes held, a chunk of 10 still fits and one of 11 is refused.
        if (transfer.m_body.size() + count > transfer.m_request.maxResponseBytes) return 0;
        transfer.m_body.append(bytes, count);
        return count;
    }

    static int Progress(void* progress, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
        static_cast<HttpProgress*>(progress)->expected = expected;
        static_cast<HttpProgress*>(progress)->received = received;
        return 0;
    }

    HttpRequest m_request;
    HttpCallback m_finished;
    std::string m_body;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
};

}  // namespace

/// The transfers in flight and the thread that drives them.
class CurlTransport::Pool {
public:
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    ~Pool() {
        // The worker must have ended before m_running is touched here, and the wakeup spares
        // waiting out its poll. Each handle leaves the multi handle before its Transfer cleans it
        // up. Callbacks of transfers dropped here do not run.
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
        m_thread.join();
        for (const auto& [handle, transfer] : m_running) curl_multi_remove_handle(m_multi, handle);
        m_running.clear();
        m_added.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(m_mutex);
        m_added.push_back(std::move(transfer));
        // Counted from the moment of queueing, so WaitUntilIdle also waits for transfers that have
        // not started.
        ++m_inFlight;
        curl_multi_wakeup(m_multi);
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_oneFinished.wait(lock, [this] { return m_inFlight == 0; });
    }

private:
    void Work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartAdded();
            int count = 0;
            curl_multi_perform(m_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
                // Both arguments are read before Finish removes the handle, which invalidates
                // `message`.
                Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(m_multi, nullptr, 0, LONGEST_POLL_MILLISECONDS, nullptr);
        }
    }

    void StartAdded() {
        const std::scoped_lock lock(m_mutex);
        for (std::unique_ptr<Transfer>& transfer : m_added) {
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(m_multi, handle);
            m_running.emplace(handle, std::move(transfer));
        }
        m_added.clear();
    }

    void Finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(m_multi, handle);
        // Called without the mutex, so that a callback may send another request, for which Add
        // takes the same mutex. The count drops only afterwards: a callback that sends again takes
        // it from 1 to 2 and then back to 1, and WaitUntilIdle keeps waiting.
        m_running.extract(handle).mapped()->Finish(result);
        const std::scoped_lock lock(m_mutex);
        --m_inFlight;
        m_oneFinished.notify_all();
    }

    CURLM* m_multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> m_running;  // the thread's own
    std::mutex m_mutex;
    std::condition_variable m_oneFinished;
    std::vector<std::unique_ptr<Transfer>> m_added;
    size_t m_inFlight = 0;
    std::jthread m_thread;
};

CurlTransport::CurlTransport(const std::filesystem::path& extraCaFile) : m_extraCaFile(extraCaFile) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(HttpRequest request, HttpCallback finished) {
    if (!m_pool) m_pool = std::make_unique<Pool>();
    m_pool->Add(std::make_unique<Transfer>(std::move(request), std::move(finished), m_extraCaFile));
}

void CurlTransport::WaitUntilIdle() {
    if (m_pool) m_pool->WaitUntilIdle();
}

}  // namespace Platform
