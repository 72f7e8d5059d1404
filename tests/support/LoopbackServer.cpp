#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {
namespace {

constexpr int POLL_MILLISECONDS = 50;

/// The head, and as much of the body as its length says.
std::string ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    size_t wanted = std::string::npos;
    while (request.size() < wanted) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        request.append(buffer, static_cast<size_t>(count));
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos || wanted != std::string::npos) continue;
        const size_t length = request.find("Content-Length: ");
        wanted = headEnd + 4 + (length < headEnd ? std::stoul(request.substr(length + 16)) : 0);
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no loopback port to listen on");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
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

std::string LoopbackServer::Answer(const std::string& contentType, const std::string& body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       contentType, body.size(), body);
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    std::vector<pollfd> waiting{{.fd = m_listener, .events = POLLIN}};
    while (!stop.stop_requested()) {
        if (poll(waiting.data(), waiting.size(), POLL_MILLISECONDS) <= 0) continue;
        for (size_t i = waiting.size(); i-- > 1;) {
            if (waiting[i].revents == 0 || ServeOne(waiting[i].fd)) continue;
            close(waiting[i].fd);
            waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(i));
        }
        if (waiting[0].revents != 0) {
            if (const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
                waiting.push_back({.fd = connection, .events = POLLIN});
        }
    }
    for (size_t i = 1; i < waiting.size(); ++i) close(waiting[i].fd);
}

bool LoopbackServer::ServeOne(int connection) {
    const std::string request = ReadRequest(connection);
    if (request.empty()) return false;
    {
        const std::scoped_lock lock(m_mutex);
        m_requests.push_back(request);
    }
    const std::optional<std::string> answer = m_handler(request);
    if (!answer) return false;
    send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
    return answer->find("\r\nConnection: close\r\n") == std::string::npos;
}

}  // namespace Testing
