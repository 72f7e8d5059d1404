#include "local_backend/server/HttpsServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "local_backend/Answer.h"
#include "local_backend/server/ConnectionDeadlines.h"
#include "local_backend/server/ConnectionSlots.h"
#include "local_backend/server/Framing.h"
#include "platform/data/Gzip.h"
#include "platform/data/Quoting.h"
#include "platform/diagnostics/Log.h"
#include "platform/net/Url.h"

namespace LocalBackend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using Clock = ConnectionDeadlines::Clock;
using Parser = http::request_parser<http::string_body>;
using Request = Parser::value_type;
/// A request's head alone, which its body's trailer does not change.
using Head = http::request<http::empty_body>;

/// For the client to read the last answer before the connection is torn down under it, which would happen if it were
/// closed with bytes from the client still unread, such as the rest of a body too large to be read.
constexpr auto CLOSING_TIME = 1s;
/// Of what the client sends meanwhile, which is dropped. A client that sends more is cut off.
constexpr size_t CLOSING_BYTES = size_t{1} << 20;
constexpr size_t READ_BYTES = 4096;

constexpr FramingFault TOO_LARGE{413, "The request is too large"};
constexpr FramingFault BAD_BODY{400, "The request's body cannot be read"};
constexpr FramingFault DAMAGED_BODY{400, "The request's body cannot be unpacked"};
constexpr FramingFault UNKNOWN_CODING{415, "The request's content coding is not served"};
constexpr FramingFault FORM{400, "Forms are not read"};

/// Ends the request that is being read, and its connection.
struct Refused : std::exception {
    explicit Refused(FramingFault fault) : fault(fault) {}

    FramingFault fault;
};

std::vector<std::string_view> AllOf(const http::fields& fields, http::field field) {
    std::vector<std::string_view> values;
    for (auto [at, end] = fields.equal_range(field); at != end; ++at) values.push_back(at->value());
    return values;
}

/// The body as the client wrote it, before its content coding. What was sent is let go of once it is unpacked, so
/// that a request that waits to be handled holds one body, not two.
std::string PlainBody(const Head& head, std::string&& body) {
    const auto codings = AllOf(head, http::field::content_encoding);
    if (codings.empty() || (codings.size() == 1 && boost::beast::iequals(codings[0], "identity"))) {
        return std::move(body);
    }
    if (codings.size() > 1 || !boost::beast::iequals(codings[0], "gzip")) throw Refused(UNKNOWN_CODING);
    const std::string packed = std::move(body);
    auto plain = Platform::GunzipOrFault(packed, Backend::MAX_REQUEST_BYTES);
    if (const auto* fault = std::get_if<Platform::GunzipFault>(&plain)) {
        throw Refused(*fault == Platform::GunzipFault::TOO_LARGE ? TOO_LARGE : DAMAGED_BODY);
    }
    return std::move(std::get<std::string>(plain));
}

/// The answer with a length, as HTTP/1.1 writes it, whatever the request's version.
http::response<http::string_body> ToResponse(const Platform::HttpResponse& answer, const Head* request,
                                             bool keepAlive) {
    http::response<http::string_body> response(static_cast<http::status>(answer.status), 11);
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    response.body() = answer.body;
    response.prepare_payload();
    response.keep_alive(keepAlive);
    // HTTP/1.0 keeps a connection only when both sides say so.
    if (keepAlive && request && request->version() == 10) response.set(http::field::connection, "keep-alive");
    if (request && request->method() == http::verb::head) response.body().clear();
    return response;
}

/// A connection's socket as its TLS reads and writes it. Each read first waits for the client or for the connection to
/// be woken, so that a connection that is to end can end TLS instead of being cut off, wherever it waits to read.
/// Only a handshake goes on reading what has come, so that one that the client may have finished is finished.
class WakeableSocket {
public:
    using lowest_layer_type = asio::ip::tcp::socket;
    using executor_type = lowest_layer_type::executor_type;

    WakeableSocket(asio::ip::tcp::socket socket, int wake) : m_socket(std::move(socket)), m_wake(wake) {}

    lowest_layer_type& lowest_layer() { return m_socket; }
    executor_type get_executor() { return m_socket.get_executor(); }

    template <typename Buffers>
    size_t read_some(const Buffers& buffers, boost::system::error_code& error) {
        if (!AwaitReadable() || (m_beforeRead && !std::exchange(m_beforeRead, nullptr)())) {
            m_woken = true;
            error = asio::error::operation_aborted;
            return 0;
        }
        return m_socket.read_some(buffers, error);
    }

    template <typename Buffers>
    size_t write_some(const Buffers& buffers, boost::system::error_code& error) {
        return m_socket.write_some(buffers, error);
    }

    /// Once, when bytes have come and before any is read from the socket; false ends the read as a wake would.
    void BeforeNextRead(std::function<bool()> check) { m_beforeRead = std::move(check); }
    void SetHandshaking(bool handshaking) { m_handshaking = handshaking; }
    /// Whether a read has ended as the connection is to end, rather than as the client or its time has.
    bool Woken() const { return m_woken; }

private:
    /// Until the client has sent something, or its connection has ended. False once the connection is woken, which
    /// it then stays.
    bool AwaitReadable() {
        std::array<pollfd, 2> waits{pollfd{.fd = m_wake, .events = POLLIN, .revents = 0},
                                    pollfd{.fd = m_socket.native_handle(), .events = POLLIN, .revents = 0}};
        while (poll(waits.data(), waits.size(), -1) < 0 && errno == EINTR) {
        }
        m_woken = m_woken || waits[0].revents != 0;
        return !m_woken || (m_handshaking && waits[1].revents != 0);
    }

    asio::ip::tcp::socket m_socket;
    int m_wake;
    std::function<bool()> m_beforeRead;
    bool m_handshaking = false;
    bool m_woken = false;
};

using TlsStream = asio::ssl::stream<WakeableSocket>;

/// The listening socket. Throws std::runtime_error when the address cannot be used.
int Listen(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> freer(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            const int listening = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (listening < 0) continue;
            // Not SO_REUSEPORT, which would let a second server share the port without a word.
            const int on = 1;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (bind(listening, address->ai_addr, address->ai_addrlen) == 0 && listen(listening, SOMAXCONN) == 0) {
                return listening;
            }
            close(listening);
        }
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", Platform::WithUnseenEscaped(host), port));
}

asio::ssl::context TlsContext(const HttpsServer::Settings& settings) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    boost::system::error_code error;
    context.use_certificate_chain_file(settings.certificateFile.native(), error);
    if (!error) context.use_private_key_file(settings.keyFile.native(), asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(context.native_handle()) != 1) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             Platform::QuotedPath(settings.certificateFile),
                                             Platform::QuotedPath(settings.keyFile)));
    }
    return context;
}

}  // namespace

/// What the listener and the connections share.
class ServingState {
public:
    ServingState(HttpsServer::Handler handler, const HttpsServer::Settings& settings)
        : m_handler(std::move(handler)),
          m_settings(settings),
          m_tls(TlsContext(settings)),
          m_slots({settings.maxConnections, settings.maxConnectionsPerAddress, settings.slowTime}),
          m_listening(Listen(settings.host, settings.port)) {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        getsockname(m_listening, reinterpret_cast<sockaddr*>(&address), &size);
        m_family = address.ss_family;
        m_port = ntohs(m_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                            : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        m_listeningOrigin = fmt::format("https://{}:{}", settings.host, m_port);
    }
    ~ServingState() { close(m_listening); }
    ServingState(const ServingState&) = delete;
    ServingState& operator=(const ServingState&) = delete;

    int Port() const { return m_port; }

    /// Until Stop.
    void Accept();
    void Stop();
    void AwaitConnections() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_threads == 0; });
    }

    const HttpsServer::Handler& Handler() const { return m_handler; }
    const HttpsServer::Settings& Settings() const { return m_settings; }
    asio::ssl::context& Tls() { return m_tls; }
    asio::io_context& Io() { return m_io; }
    ConnectionDeadlines& Deadlines() { return m_deadlines; }
    ConnectionSlots& Slots() { return m_slots; }
    const std::string& ListeningOrigin() const { return m_listeningOrigin; }
    asio::ip::tcp Protocol() const { return m_family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(); }

private:
    /// Takes every connection that is waiting in the listening socket's queue, so that its address is known.
    void TakeNewcomers();
    void Start(ConnectionSlots::Admitted admitted);
    void Serve(ConnectionSlots::Admitted admitted);

    HttpsServer::Handler m_handler;
    const HttpsServer::Settings m_settings;
    asio::ssl::context m_tls;
    /// Never run: each connection's thread does its own reading and writing.
    asio::io_context m_io;
    ConnectionDeadlines m_deadlines;
    ConnectionSlots m_slots;
    std::string m_listeningOrigin;
    int m_family = AF_INET;

    int m_listening;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Of connections, those that are ending included.
    size_t m_threads = 0;
};

namespace {

/// One client's connection, from its handshake to its end, on a thread of its own.
class Connection {
public:
    Connection(ServingState& serving, ConnectionSlots::Admitted admitted)
        : m_serving(serving),
          m_limits(serving.Settings()),
          m_socket(admitted.socket),
          m_stream(
              WakeableSocket(asio::ip::tcp::socket(serving.Io(), serving.Protocol(), admitted.socket), admitted.wake),
              serving.Tls()) {}
    ~Connection() {
        // Before the stream closes the socket, whose number another connection may then be given.
        m_serving.Deadlines().Clear(m_socket);
        m_serving.Slots().Leave(m_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Serve() {
        try {
            SetDeadline(m_since + m_limits.headTime);
            m_stream.next_layer().SetHandshaking(true);
            m_stream.handshake(asio::ssl::stream_base::server);
            m_stream.next_layer().SetHandshaking(false);
            m_secured = true;
            while (ServeOne()) {
            }
        } catch (const Refused& refused) {
            Refuse(refused.fault);
        } catch (const boost::system::system_error&) {
            // Unless it was woken, the client has ended the connection, its time is up or TLS failed: nothing more
            // can be said on it.
            if (m_stream.next_layer().Woken()) End();
        } catch (const Ended&) {
            End();
        }
    }

private:
    /// The connection is to end where it is: it gave way to a newcomer, or the server stops.
    struct Ended {};

    using Phase = ConnectionSlots::Phase;

    void Enter(Phase phase) {
        if (!m_serving.Slots().Enter(m_socket, phase)) throw Ended();
    }

    /// Reads a request and answers it. False when the connection is to end.
    bool ServeOne() {
        const size_t headBytes = ReadHead();
        Parser parser;
        parser.header_limit(static_cast<uint32_t>(MAX_HEAD_BYTES));
        parser.body_limit(Backend::MAX_REQUEST_BYTES);
        ParseHead(parser, headBytes);
        // The fields of a chunked body's trailer join those of the head, and must change nothing of its meaning.
        const Head request(parser.get().base());
        ReadBody(parser);

        const auto type = request[http::field::content_type];
        if (boost::beast::iequals(type.substr(0, std::min(type.size(), size_t{19})), "multipart/form-data")) {
            throw Refused(FORM);
        }
        Enter(Phase::HANDLING);
        const Platform::HttpResponse answer =
            m_serving.Handler()(ToIncoming(request, PlainBody(request, std::move(parser.get().body()))));
        const bool keepAlive = request.keep_alive() && !m_serving.Slots().Stopping();
        Write(ToResponse(answer, &request, keepAlive));
        m_answered = true;
        if (!keepAlive) {
            End();
            return false;
        }
        m_since = Clock::now();
        return true;
    }

    /// Reads until the buffer begins with a whole head, and gives its size.
    size_t ReadHead() {
        if (View().empty()) AwaitRequest();
        Enter(Phase::HEAD);
        SetDeadline(m_since + m_limits.headTime);
        while (true) {
            // RFC 9112 lets empty lines come before a request.
            while (View().starts_with("\r\n")) m_buffer.consume(2);
            const std::string_view data = View();
            const size_t end = data.find("\r\n\r\n");
            const std::string_view head = end == std::string_view::npos ? data : data.substr(0, end + 4);
            if (const auto fault = CheckHeadBytes(head)) throw Refused(*fault);
            if (end != std::string_view::npos) return head.size();
            ReadSome();
        }
    }

    /// Waits for the first bytes of a request, which until they are read from the socket wait there, where a newcomer
    /// looking for room sees that the request has begun; then it has.
    void AwaitRequest() {
        // Only one that has been answered is between requests: a new one is about to send its first. One that TLS has
        // already taken in, as it came in the same record as the last, has begun.
        Enter(m_answered && SSL_has_pending(m_stream.native_handle()) != 1 ? Phase::IDLE : Phase::HEAD);
        SetDeadline(std::min(Clock::now() + m_limits.idleTime, m_since + m_limits.headTime));
        m_stream.next_layer().BeforeNextRead([this] { return m_serving.Slots().Enter(m_socket, Phase::HEAD); });
        ReadSome();
        // Unused where TLS had taken in the bytes already.
        m_stream.next_layer().BeforeNextRead(nullptr);
    }

    void ParseHead(Parser& parser, size_t headBytes) {
        boost::system::error_code error;
        parser.put(asio::buffer(View().data(), headBytes), error);
        m_buffer.consume(headBytes);
        if (error == http::error::body_limit) throw Refused(TOO_LARGE);
        if (error || !parser.is_header_done()) throw Refused(HeadUnreadable(error));
        const Request& request = parser.get();
        const FramingFields fields{request.method_string(), request.version(),
                                   AllOf(request, http::field::content_length),
                                   AllOf(request, http::field::transfer_encoding)};
        if (const auto fault = CheckFraming(fields)) throw Refused(*fault);
        if (const auto fault = CheckHost(request.version(), AllOf(request, http::field::host))) throw Refused(*fault);
        if (const auto fault = CheckTarget(request.target())) throw Refused(*fault);
    }

    static FramingFault HeadUnreadable(const boost::system::error_code& error) {
        if (error == http::error::header_limit) return {431, "The request's head is too large"};
        return {400, "The request's head cannot be read"};
    }

    /// In pieces, so that a chunked body is refused as soon as it passes the limit.
    void ReadBody(Parser& parser) {
        if (parser.is_done()) return;
        Enter(Phase::BODY);
        SetDeadline(Clock::now() + m_limits.bodyTime);
        // Only now that it is known to be taken, so that a client that waits for this sends nothing that is refused.
        // HTTP/1.0 has no such answer, and a client of it waits for none.
        const Request& request = parser.get();
        if (request.version() == 11 && boost::beast::iequals(request[http::field::expect], "100-continue")) {
            asio::write(m_stream, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")));
        }
        // Chunks would otherwise grow it by copies, each of which holds on to the one before for a while.
        if (parser.chunked()) parser.get().body().reserve(Backend::MAX_REQUEST_BYTES);
        bool needMore = View().empty();
        while (!parser.is_done()) {
            if (needMore) {
                // What is left is a chunk's size, or its end, that has outgrown the room of a head.
                if (View().size() >= MAX_HEAD_BYTES) throw Refused(BAD_BODY);
                ReadSome();
            }
            boost::system::error_code error;
            m_buffer.consume(parser.put(m_buffer.data(), error));
            if (error == http::error::body_limit) throw Refused(TOO_LARGE);
            if (error && error != http::error::need_more) throw Refused(BAD_BODY);
            needMore = error == http::error::need_more || View().empty();
        }
    }

    Incoming ToIncoming(const Head& request, std::string body) const {
        using namespace std::chrono;
        const RequestTarget target = SplitTarget(request.target());
        const std::string_view method = request.method() == http::verb::head ? "GET" : request.method_string();
        return Incoming{std::string(method),
                        std::string(target.path),
                        std::string(target.query),
                        std::move(body),
                        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(),
                        OriginOf(request, target)};
    }

    /// The server's address as the client wrote it, in the target or else in Host, or as the server was told to
    /// listen.
    std::string OriginOf(const Head& request, const RequestTarget& target) const {
        const std::string_view host = target.authority.value_or(request[http::field::host]);
        const auto url = host.empty() ? std::nullopt : Platform::Url::Parse(fmt::format("https://{}/", host));
        return url ? url->Origin() : m_serving.ListeningOrigin();
    }

    void Write(const http::response<http::string_body>& response) {
        Enter(Phase::ANSWERING);
        SetDeadline(Clock::now() + m_limits.answerTime);
        http::write(m_stream, response);
    }

    /// Nothing after the request is read as one: it may be what the request hid.
    void Refuse(const FramingFault& fault) {
        try {
            Write(ToResponse(ErrorEnvelope(fault.status, fault.reason), nullptr, false));
            End();
        } catch (const boost::system::system_error&) {
            // The client is gone.
        } catch (const Ended&) {
            End();
        }
    }

    /// Ends TLS as it should be ended, without waiting for the client to do the same, and lets the client read what
    /// was written. One whose handshake never ended has nothing to lose.
    void End() {
        if (!m_secured) return;
        Enter(Phase::CLOSING);
        SetDeadline(Clock::now() + CLOSING_TIME);
        SSL_set_shutdown(m_stream.native_handle(), SSL_RECEIVED_SHUTDOWN);
        boost::system::error_code ignored;
        m_stream.shutdown(ignored);
        shutdown(m_socket, SHUT_WR);
        std::array<char, READ_BYTES> sink{};
        ssize_t count = 0;
        for (size_t dropped = 0;
             dropped < CLOSING_BYTES && (count = recv(m_socket, sink.data(), sink.size(), 0)) > 0;) {
            dropped += static_cast<size_t>(count);
        }
    }

    void ReadSome() {
        const size_t room = std::min(READ_BYTES, m_buffer.max_size() - m_buffer.size());
        m_buffer.commit(m_stream.read_some(m_buffer.prepare(room)));
    }

    std::string_view View() const { return {static_cast<const char*>(m_buffer.data().data()), m_buffer.size()}; }

    void SetDeadline(Clock::time_point deadline) {
        m_serving.Deadlines().Set(m_socket, std::max(Clock::duration::zero(), deadline - Clock::now()));
    }

    ServingState& m_serving;
    const HttpsServer::Settings& m_limits;
    int m_socket;
    TlsStream m_stream;
    /// What has been read and not yet parsed, such as the requests that follow in the same record.
    boost::beast::flat_buffer m_buffer{MAX_HEAD_BYTES};
    /// Since the connection or the last answer.
    Clock::time_point m_since = Clock::now();
    bool m_answered = false;
    bool m_secured = false;
};

}  // namespace

void ServingState::Accept() {
    // How often newcomers who wait look for room again.
    constexpr int LOOK_AGAIN_MS = 20;
    while (!m_slots.Stopping()) {
        pollfd listening{.fd = m_listening, .events = POLLIN, .revents = 0};
        if (poll(&listening, 1, m_slots.AnyWaiting() ? LOOK_AGAIN_MS : -1) > 0) TakeNewcomers();
        for (const ConnectionSlots::Admitted admitted : m_slots.Admit()) Start(admitted);
    }
}

void ServingState::TakeNewcomers() {
    while (true) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(m_listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of files, say: those that end make room.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                std::this_thread::sleep_for(10ms);
            }
            return;
        }
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::array<char, INET6_ADDRSTRLEN> address{};
        const void* bytes = peer.ss_family == AF_INET6
                                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_addr)
                                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&peer)->sin_addr);
        inet_ntop(peer.ss_family, bytes, address.data(), address.size());
        m_slots.Arrive(socket, address.data());
    }
}

void ServingState::Start(ConnectionSlots::Admitted admitted) {
    {
        const std::scoped_lock lock(m_mutex);
        ++m_threads;
    }
    try {
        std::thread([this, admitted] { Serve(admitted); }).detach();
    } catch (const std::system_error&) {
        m_slots.Leave(admitted.socket);
        close(admitted.socket);
        const std::scoped_lock lock(m_mutex);
        --m_threads;
    }
}

void ServingState::Serve(ConnectionSlots::Admitted admitted) {
    try {
        Connection(*this, admitted).Serve();
    } catch (const std::exception& error) {
        Platform::Log::Error("A connection to the backend failed: {}", error.what());
    }
    const std::scoped_lock lock(m_mutex);
    --m_threads;
    m_changed.notify_all();
}

void ServingState::Stop() {
    m_deadlines.Cap(Clock::now() + m_settings.stoppingTime);
    m_slots.Stop();
    // Wakes the listener from its wait for a connection.
    shutdown(m_listening, SHUT_RDWR);
}

HttpsServer::HttpsServer(Backend& backend, const Settings& settings)
    : HttpsServer([&backend](const Incoming& request) { return backend.Handle(request); }, settings) {}

HttpsServer::HttpsServer(Handler handler, const Settings& settings)
    : m_serving(std::make_unique<ServingState>(std::move(handler), settings)),
      m_port(m_serving->Port()),
      m_acceptor([this] { m_serving->Accept(); }) {}

HttpsServer::~HttpsServer() {
    m_serving->Stop();
    m_acceptor.join();
    m_serving->AwaitConnections();
}

}  // namespace LocalBackend
