#include "local_backend/server/HttpsServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>

#include "local_backend/Answer.h"

namespace LocalBackend {
namespace {

constexpr int IDLE_CONNECTION_SECONDS = 1;  // also how long stopping may take

void Fill(httplib::Response& response, const Platform::HttpResponse& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

Incoming ToIncoming(const httplib::Request& request, std::string body) {
    using namespace std::chrono;
    const size_t mark = request.target.find('?');
    return {request.method, request.target.substr(0, mark),
            mark == std::string::npos ? "" : request.target.substr(mark + 1), std::move(body),
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

void AddHandlers(httplib::Server& server, Backend& backend) {
    server.Get(".*", [&backend](const httplib::Request& request, httplib::Response& response) {
        Fill(response, backend.Handle(ToIncoming(request, "")));
    });

    // The body is read here because the library's own limit does not hold for chunked or compressed ones.
    const auto withBody = [&backend](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !request.is_multipart_form_data() && read([&body](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= Backend::MAX_REQUEST_BYTES;
        });
        if (whole || body.size() > Backend::MAX_REQUEST_BYTES) {
            Fill(response, backend.Handle(ToIncoming(request, std::move(body))));
        } else if (response.status < Code(StatusCode::BadRequest)) {
            response.status = Code(StatusCode::BadRequest);
        }
    };
    server.Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);

    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) Fill(response, ErrorEnvelope(response.status, "The request cannot be read"));
    });
}

/// The library's default would let a second server share the port without a word.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

}  // namespace

HttpsServer::HttpsServer(Backend& backend, const Settings& settings)
    : m_server(std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str())) {
    if (!m_server->is_valid()) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             settings.certificateFile.native(), settings.keyFile.native()));
    }
    m_server->set_tcp_nodelay(true)
        .set_socket_options(ReuseAddressOnly)
        .set_keep_alive_timeout(IDLE_CONNECTION_SECONDS)
        .set_payload_max_length(Backend::MAX_REQUEST_BYTES);
    AddHandlers(*m_server, backend);

    m_port = settings.port == 0 ? m_server->bind_to_any_port(settings.host) : settings.port;
    if (m_port < 0 || (settings.port != 0 && !m_server->bind_to_port(settings.host, m_port))) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    }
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
