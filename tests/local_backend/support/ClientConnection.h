#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// One connection to the backend, with or without TLS, that sends only what it is told to and reads only when told.
class ClientConnection {
public:
    /// From `from`, an address of this machine, such as another of loopback's. A backend that writes more than
    /// `receiveBytes`, when they are given, soon waits for it to be read.
    explicit ClientConnection(int port, const char* from = "127.0.0.1", int receiveBytes = 0);
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    /// The certificate is not checked: this is about what comes after.
    bool StartTls(std::chrono::milliseconds limit);

    bool Send(std::string_view bytes);
    /// Two TLS records in one write to the socket.
    bool SendTogether(std::string_view first, std::string_view second);
    /// Until the backend's end has taken in every byte sent, so that they wait in its socket if it has not read them.
    bool AwaitSent();

    /// What arrives until the backend closes the connection or `limit` has passed.
    std::string Receive(std::chrono::milliseconds limit);
    /// Until the first byte of an answer has come, which is left unread, or the backend has closed the connection.
    /// Records of TLS that hold no answer, such as a session ticket, do not count.
    bool AwaitAnswerBegun();

    /// Whether the backend has closed it by now.
    bool IsClosed();
    /// Whether the backend had closed it when it was last read.
    bool WasClosed() const { return m_closed; }
    /// Whether the backend ended TLS as it should be ended, rather than leaving the connection cut off.
    bool WasEndedByTls() const { return m_tls && (SSL_get_shutdown(m_tls) & SSL_RECEIVED_SHUTDOWN) != 0; }

private:
    /// Reads what is there without waiting. A TLS record may hold no data for the reader, such as a session ticket.
    int ReadSome(char* buffer, int size, bool peek = false);

    int m_socket = -1;
    bool m_connected = false;
    bool m_closed = false;
    SSL_CTX* m_context = nullptr;
    SSL* m_tls = nullptr;
};

/// The status of an answer, with the headers that its head has. An answer cut short has a status of "cut short: "
/// and its number, and bytes that are no answer "unreadable: " and the first of them.
struct Answer {
    std::string status;
    std::string head;
};
/// The answers in `received`, of which the first has no body when it answers HEAD.
std::vector<Answer> Answers(std::string_view received, bool firstAnswersHead = false);
/// Reads until an answer has come whole, or the connection has ended.
std::vector<Answer> AwaitAnswer(ClientConnection& connection);

}  // namespace Testing
