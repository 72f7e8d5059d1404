/*
 * Opens a TCP connection to a loopback port, optionally puts TLS over it, and splits the bytes
 * that come back into HTTP answers. Send and ReadSome use the bare socket until StartTls has set
 * m_tls, and OpenSSL from then on. All reading goes through ReadSome, which alone updates
 * m_closed, so the other end's closing is noticed only when something reads. AwaitAnswer joins
 * both halves, reading in short turns and parsing all it has so far after each.
 */
#include "local_backend/support/ClientConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "support/Waiting.h"

namespace Testing {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

ClientConnection::ClientConnection(int port, const char* from, int receiveBytes) {
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Port 0 lets the kernel pick a free port, so `from` fixes only the address.
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, from, &source.sin_addr);
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Before the connection, so that its window is never more than it holds.
    if (receiveBytes > 0) setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    // Binding comes first, since connect would otherwise choose the source address itself.
    m_connected = bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                  connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

ClientConnection::~ClientConnection() {
    if (m_tls) SSL_free(m_tls);
    if (m_context) SSL_CTX_free(m_context);
    // SSL_set_fd leaves the descriptor to its caller, so SSL_free has not closed it.
    close(m_socket);
}

bool ClientConnection::StartTls(std::chrono::milliseconds limit) {
    // Split into seconds and microseconds: 1500 ms gives 1 and 500000. It bounds each wait for
    // bytes, not the handshake as a whole.
    const timeval timeout{.tv_sec = limit.count() / 1000, .tv_usec = limit.count() % 1000 * 1000};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    m_context = SSL_CTX_new(TLS_client_method());
    m_tls = SSL_new(m_context);
    SSL_set_fd(m_tls, m_socket);
    return m_connected && SSL_connect(m_tls) == 1;
}

bool ClientConnection::Send(std::string_view bytes) {
    if (m_tls) return SSL_write(m_tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
    // Without MSG_NOSIGNAL, writing to a connection that the other end has closed would raise
    // SIGPIPE and end the test process.
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool ClientConnection::SendTogether(std::string_view first, std::string_view second) {
    const auto cork = [this](int on) { setsockopt(m_socket, IPPROTO_TCP, TCP_CORK, &on, sizeof on); };
    // While corked, the kernel holds back a partly filled segment, so the first record waits for
    // the second; uncorking sends what is left.
    cork(1);
    const bool sent = Send(first) && Send(second);
    cork(0);
    return sent;
}

bool ClientConnection::AwaitSent() {
    // What is still to be acknowledged by the other end, which acknowledges each byte as its socket takes it in.
    return Within(60s, [this] {
        int unacknowledged = 0;
        return ioctl(m_socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
    });
}

std::string ClientConnection::Receive(std::chrono::milliseconds limit) {
    std::string received;
    const auto deadline = Clock::now() + limit;
    // The body runs before the deadline is checked, so a limit of 0 still makes one attempt, which
    // IsClosed relies on.
    do {
        pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
        // Bytes that OpenSSL has already decrypted no longer make the socket readable, so they are
        // asked for before polling. The `continue` goes to the loop's condition, so the deadline
        // holds while nothing arrives.
        if ((!m_tls || SSL_pending(m_tls) == 0) && poll(&waiting, 1, 10) == 0) continue;
        char buffer[4096];
        const int count = ReadSome(buffer, sizeof buffer);
        if (count > 0) received.append(buffer, static_cast<size_t>(count));
    } while (!m_closed && Clock::now() < deadline);
    return received;
}

bool ClientConnection::AwaitAnswerBegun() {
    return Within(60s,
                  [this] {
                      char first = 0;
                      return ReadSome(&first, 1, true) > 0 || m_closed;
                  }) &&
           !m_closed;
}

bool ClientConnection::IsClosed() {
    // Whatever this one pass reads is dropped, so a later Receive does not return it.
    Receive(0ms);
    return m_closed;
}

int ClientConnection::ReadSome(char* buffer, int size, bool peek) {
    if (!m_tls) {
        const ssize_t count = recv(m_socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT | (peek ? MSG_PEEK : 0));
        // Zero is an orderly end. EAGAIN means only that nothing has come yet, while an error such
        // as ECONNRESET counts as closed.
        m_closed = count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR);
        return static_cast<int>(count);
    }
    // SSL_read takes no flag for a single call, so the descriptor itself is made non-blocking,
    // then set back because Send expects a blocking socket.
    const int flags = fcntl(m_socket, F_GETFL);
    fcntl(m_socket, F_SETFL, flags | O_NONBLOCK);
    const int count = peek ? SSL_peek(m_tls, buffer, size) : SSL_read(m_tls, buffer, size);
    const int error = SSL_get_error(m_tls, count);
    fcntl(m_socket, F_SETFL, flags);
    m_closed = count <= 0 && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
    return count;
}

std::vector<Answer> Answers(std::string_view received, bool firstAnswersHead) {
    std::vector<Answer> answers;
    // Twelve bytes are the nine of "HTTP/1.1 " and the three digits of the status, which substr(9,
    // 3) takes below.
    while (received.starts_with("HTTP/1.1 ") && received.size() >= 12) {
        const size_t end = received.find("\r\n\r\n");
        if (end == std::string_view::npos) break;
        // Keeps the line break after the last header, so every header line in `head` ends in one.
        std::string head(received.substr(0, end + 2));
        size_t length = 0;
        const bool bodiless = firstAnswersHead && answers.empty();
        if (const size_t field = head.find("\r\nContent-Length: "); field != std::string::npos && !bodiless) {
            length = std::stoul(head.substr(field + 18));
        }
        // With the head's end found at 38 and a length of 5, the answer is whole from 47 bytes on.
        if (received.size() < end + 4 + length) {
            answers.push_back({"cut short: " + std::string(received.substr(9, 3)), std::move(head)});
            return answers;
        }
        answers.push_back({std::string(received.substr(9, 3)), std::move(head)});
        received.remove_prefix(end + 4 + length);
    }
    if (!received.empty()) answers.push_back({"unreadable: " + std::string(received.substr(0, 40)), ""});
    return answers;
}

std::vector<Answer> AwaitAnswer(ClientConnection& connection) {
    std::string received;
    const auto deadline = Clock::now() + 60s;
    // A head still arriving parses as "unreadable", so that too means reading on.
    const auto whole = [&] {
        const std::vector<Answer> answers = Answers(received);
        return !answers.empty() && !answers[0].status.starts_with("unreadable") &&
               !answers[0].status.starts_with("cut short");
    };
    while (!whole() && !connection.WasClosed() && Clock::now() < deadline) received += connection.Receive(10ms);
    return Answers(received);
}

}  // namespace Testing
