/*
 * Serves HTTP on a loopback port from one background thread. `Serve` polls the listener and the
 * open connections, and `ServeOne` reads a request, records it, asks the handler and sends the
 * answer. Requests are handled one after another, so a slow handler delays the others. The lock
 * guards the recorded requests, which the test reads from its own thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <stdexcept>

namespace Testing {
namespace {

// The longest that a single poll waits, and so how soon an idle thread notices a request to stop.
constexpr int POLL_MILLISECONDS = 50;
/// A client that stops in the middle of its request is dropped after this long, so that it holds nobody up.
constexpr auto PATIENCE = std::chrono::seconds(1);
constexpr size_t MAX_BODY_BYTES = 64 << 20;

/// The body's length as the head gives it: none when the head has no length or a malformed one.
std::optional<size_t> ContentLength(std::string_view head) {
    // The leading line break keeps the name from matching the tail of a longer one, such as
    // X-Content-Length. The match is exact in case and spacing.
    constexpr std::string_view NAME = "\r\nContent-Length: ";
    const size_t at = head.find(NAME);
    // Without this header the body is taken to be empty.
    if (at == std::string_view::npos) return 0;
    const char* digits = head.data() + at + NAME.size();
    const char* end = head.data() + head.size();
    size_t length = 0;
    const auto [next, error] = std::from_chars(digits, end, length);
    // The digits must run up to the line's end: "12" passes, while "12a", no digits or a number
    // too large for `size_t` do not.
    if (error != std::errc() || next == digits || !std::string_view(next, end).starts_with("\r\n")) return {};
    return length;
}

/// The head, and as much of the body as its length says; empty when the client does not send it in time or its length
/// is malformed.
std::string ReadRequest(int connection, const std::stop_token& stop) {
    std::string request;
    char buffer[4096];
    // `npos` means that the length is not known yet; it is larger than any request, so the loop
    // goes on until the head is complete.
    size_t wanted = std::string::npos;
    // One deadline covers the whole request, so a client cannot extend it by sending a little at a
    // time.
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (request.size() < wanted) {
        if (stop.stop_requested() || std::chrono::steady_clock::now() > deadline) return {};
        pollfd readable{.fd = connection, .events = POLLIN};
        if (poll(&readable, 1, POLL_MILLISECONDS) <= 0) continue;
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        request.append(buffer, static_cast<size_t>(count));
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos || wanted != std::string::npos) continue;
        // The two extra bytes are the line break that ends the last header, which `ContentLength`
        // looks for after the digits.
        const std::optional<size_t> length = ContentLength(std::string_view(request).substr(0, headEnd + 2));
        if (!length || *length > MAX_BODY_BYTES) return {};
        // With the head's end found at 100 and a length of 5, the request is complete at 109
        // bytes.
        wanted = headEnd + 4 + *length;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one; `getsockname` then tells which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no loopback port to listen on");
    }
    m_port = ntohs(address.sin_port);
    // Started last, since the thread uses the listener at once.
    m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    // The thread has to be done before the listener is closed, because it still polls it.
    m_thread.request_stop();
    m_thread.join();
    close(m_listener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", m_port);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

// The length counts bytes, and the `Connection: close` header makes `ServeOne` give up the
// connection afterwards.
std::string LoopbackServer::Answer(const std::string& contentType, const std::string& body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       contentType, body.size(), body);
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    // Entry 0 is always the listener; the connections follow it.
    std::vector<pollfd> waiting{{.fd = m_listener, .events = POLLIN}};
    while (!stop.stop_requested()) {
        if (poll(waiting.data(), waiting.size(), POLL_MILLISECONDS) <= 0) continue;
        // Going backwards, an erased entry shifts only those already visited. Stopping above 0
        // spares the listener.
        for (size_t i = waiting.size(); i-- > 1;) {
            if (waiting[i].revents == 0 || ServeOne(waiting[i].fd, stop)) continue;
            close(waiting[i].fd);
            waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(i));
        }
        if (waiting[0].revents != 0) {
            // One connection is accepted per turn; others stay queued, and the next poll reports
            // them.
            if (const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
                waiting.push_back({.fd = connection, .events = POLLIN});
        }
    }
    for (size_t i = 1; i < waiting.size(); ++i) close(waiting[i].fd);
}

// The result says whether the connection stays open for another request.
bool LoopbackServer::ServeOne(int connection, const std::stop_token& stop) {
    const std::string request = ReadRequest(connection, stop);
    if (request.empty()) return false;
    {
        // The lock is released before the handler runs, so a handler may itself call `Requests`.
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(request);
    }
    const std::optional<std::string> answer = m_handler(request);
    // A handler that returns nothing makes the server hang up without a reply.
    if (!answer) return false;
    // `MSG_NOSIGNAL` turns a write to a closed connection into an error; the default signal would
    // end the test program.
    send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
    return answer->find("\r\nConnection: close\r\n") == std::string::npos;
}

}  // namespace Testing
