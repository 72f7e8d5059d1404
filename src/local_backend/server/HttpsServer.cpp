#include "local_backend/server/HttpsServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>

#include "local_backend/Answer.h"
#include "local_backend/server/ConnectionDeadlines.h"
#include "platform/net/Url.h"

namespace LocalBackend {
namespace {

using namespace std::chrono_literals;

constexpr int IDLE_CONNECTION_SECONDS = 1;  // also how long stopping may take
/// Each connection has a thread, so that a slow one holds up nobody else. Those beyond wait for one to end.
constexpr size_t MAX_CONNECTIONS = 256;
/// From the connection or the last answer to the end of the next request's head. Its handshake counts too.
constexpr auto HEAD_TIME = 5s;
/// For the body that follows a head.
constexpr auto BODY_TIME = 30s;

/// The socket of the connection that this thread serves. The library hands its requests to the handlers on that thread.
thread_local int t_socket = -1;

/// A thread for each connection, up to a limit.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    // Only the library's listening thread calls these.
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_idle < m_tasks.size() && m_threads.size() < MAX_CONNECTIONS) m_threads.emplace_back([this] { Work(); });
        m_changed.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        m_threads.clear();
    }

private:
    void Work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            ++m_idle;
            m_changed.wait(lock, [this] { return m_ending || !m_tasks.empty(); });
            --m_idle;
            if (m_tasks.empty()) return;
            const std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    size_t m_idle = 0;
    bool m_ending = false;
    std::vector<std::jthread> m_threads;
};

/// The TLS layer is where a connection is first seen on its thread, and where it is last seen.
class TlsWatch {
public:
    static void Install(SSL_CTX& context, ConnectionDeadlines& deadlines) {
        SSL_CTX_set_app_data(&context, &deadlines);
        SSL_CTX_set_info_callback(&context, OnEvent);
    }

private:
    static int Index() {
        static const int s_index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFreed);
        return s_index;
    }

    static void OnEvent(const SSL* tls, int where, int) {
        if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(tls, Index())) return;
        auto* deadlines = static_cast<ConnectionDeadlines*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
        t_socket = SSL_get_fd(tls);
        deadlines->Set(t_socket, HEAD_TIME);
        SSL_set_ex_data(const_cast<SSL*>(tls), Index(), deadlines);
    }

    // The library frees the TLS state before it closes the socket.
    static void OnFreed(void*, void* deadlines, CRYPTO_EX_DATA*, int, long, void*) {
        if (!deadlines) return;
        static_cast<ConnectionDeadlines*>(deadlines)->Clear(std::exchange(t_socket, -1));
    }
};

/// After a body that was not read to its end, what follows on the connection may still belong to it, so nothing more is
/// read from it as a request. The library would read on, whatever the answer says.
void EndConnectionAfter(const httplib::Request& request) {
    // The library's own request, which it hands over as const. Only a request that asks for the connection to end has
    // "Connection: close" in its answer, and then without "Keep-Alive".
    auto& ending = const_cast<httplib::Request&>(request);
    ending.headers.erase("Connection");
    ending.set_header("Connection", "close");
    // The library's next read finds the end of the stream, as if the client had ended it, and reads nothing more.
    SSL_set_shutdown(const_cast<SSL*>(request.ssl), SSL_RECEIVED_SHUTDOWN);
}

/// Those that the handlers below read the bodies of. The library reads no body of the others.
bool BodyIsRead(const httplib::Request& request) {
    return request.method == "POST" || request.method == "PUT" || request.method == "PATCH" ||
           request.method == "DELETE";
}

bool DeclaresBody(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") || request.get_header_value<uint64_t>("Content-Length") > 0;
}

void Fill(httplib::Response& response, const Platform::HttpResponse& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

/// The server's address as the client wrote it, or else as the server was told to listen.
std::string OriginOf(const httplib::Request& request, const std::string& listening) {
    const std::string host = request.get_header_value("Host");
    const auto url = host.empty() ? std::nullopt : Platform::Url::Parse("https://" + host + "/");
    return url ? url->Origin() : listening;
}

void AddHandlers(httplib::Server& server, Backend& backend, ConnectionDeadlines& deadlines, std::string listening) {
    const auto ToIncoming = [listening = std::move(listening)](const httplib::Request& request, std::string body) {
        using namespace std::chrono;
        const size_t mark = request.target.find('?');
        return Incoming{request.method,
                        request.target.substr(0, mark),
                        mark == std::string::npos ? "" : request.target.substr(mark + 1),
                        std::move(body),
                        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(),
                        OriginOf(request, listening)};
    };

    // Called when a request's head has been read.
    server.set_pre_routing_handler([&deadlines](const httplib::Request& request, httplib::Response&) {
        deadlines.Set(t_socket, BODY_TIME);
        if (!BodyIsRead(request) && DeclaresBody(request)) EndConnectionAfter(request);
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Get(".*", [&, ToIncoming](const httplib::Request& request, httplib::Response& response) {
        deadlines.Clear(t_socket);
        Fill(response, backend.Handle(ToIncoming(request, "")));
    });

    // The body is read here because the library's own limit does not hold for chunked or compressed ones.
    const auto withBody = [&, ToIncoming](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !request.is_multipart_form_data() && read([&body](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= Backend::MAX_REQUEST_BYTES;
        });
        deadlines.Clear(t_socket);
        if (!whole) EndConnectionAfter(request);
        if (whole || body.size() > Backend::MAX_REQUEST_BYTES) {
            Fill(response, backend.Handle(ToIncoming(request, std::move(body))));
        } else if (response.status < Code(StatusCode::BAD_REQUEST)) {
            response.status = Code(StatusCode::BAD_REQUEST);
        }
    };
    server.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);

    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) Fill(response, ErrorEnvelope(response.status, "The request cannot be read"));
    });

    // Called once the answer has been written; the connection may carry another request.
    server.set_logger(
        [&deadlines](const httplib::Request&, const httplib::Response&) { deadlines.Set(t_socket, HEAD_TIME); });
}

/// The library's default would let a second server share the port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

/// The library queues only 5 connections that wait to be accepted. In a burst, those beyond would be taken only when
/// they try again a second or more later.
void QueueManyConnections(socket_t socket) {
    listen(socket, SOMAXCONN);
}

}  // namespace

HttpsServer::HttpsServer(Backend& backend, const Settings& settings)
    : m_deadlines(std::make_unique<ConnectionDeadlines>()),
      m_server(std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str())) {
    if (!m_server->is_valid()) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             settings.certificateFile.native(), settings.keyFile.native()));
    }
    TlsWatch::Install(*m_server->ssl_context(), *m_deadlines);
    m_server->new_task_queue = [] { return new ConnectionThreads; };
    socket_t listening = INVALID_SOCKET;
    m_server->set_tcp_nodelay(true)
        .set_socket_options([&listening](socket_t socket) {
            ReuseAddressOnly(socket);
            listening = socket;
        })
        .set_keep_alive_timeout(IDLE_CONNECTION_SECONDS)
        .set_payload_max_length(Backend::MAX_REQUEST_BYTES);

    m_port = settings.port == 0 ? m_server->bind_to_any_port(settings.host) : settings.port;
    if (m_port < 0 || (settings.port != 0 && !m_server->bind_to_port(settings.host, m_port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    }
    QueueManyConnections(listening);
    m_server->set_socket_options(ReuseAddressOnly);
    AddHandlers(*m_server, backend, *m_deadlines, fmt::format("https://{}:{}", settings.host, m_port));
    m_listener = std::jthread([this] {
        m_server->listen_after_bind();
        m_ended = true;
    });
    // A stop that came before the listener had started would be lost.
    while (!m_server->is_running() && !m_ended) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    m_server->stop();
}

}  // namespace LocalBackend
