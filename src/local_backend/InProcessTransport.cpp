/*
 * Sends each request either to the backend, through the workers, or on to the network, judged by
 * the host of its URL. The caller gets its response through the same kind of callback either way.
 */
#include "local_backend/InProcessTransport.h"

namespace LocalBackend {

void InProcessTransport::Send(Platform::HttpRequest request, Platform::HttpCallback finished) {
    const std::optional<Platform::Url> url = Platform::Url::Parse(request.url);
    // A URL that does not parse also goes to the network transport, which is left to deal with it.
    if (!url || !Serves(*url)) return m_network->Send(std::move(request), std::move(finished));

    Incoming incoming{std::move(request.method), url->path,      url->query,
                      std::move(request.body),   m_epochClock(), url->Origin()};
    // Shared by both functions below: the first writes the response and the second passes it on,
    // after Send has returned. The captured `backend` likewise stays alive until its work is done.
    const auto response = std::make_shared<Platform::HttpResponse>();
    m_workers.Run(
        [backend = m_backend, incoming = std::move(incoming), response] { *response = backend->Handle(incoming); },
        [finished = std::move(finished), response] { finished(std::move(*response)); });
}

void InProcessTransport::WaitUntilIdle() {
    m_workers.WaitUntilIdle();
    m_network->WaitUntilIdle();
}

}  // namespace LocalBackend
