/*
 * Sends the request on construction and keeps the response in a shared slot, from which the error
 * text is later read.
 */
#include "core/web/Download.h"

#include "engine/scene/lifetime/AppState.h"

namespace TQCore::Utils {

Download::Download(std::string url) {
    Engine::State<Platform::Http>().Send(
        {.url = std::move(url), .progress = m_progress},
        [slot = m_response](Platform::HttpResponse response) { *slot = std::move(response); });
}

std::string Download::Error() const {
    const Platform::HttpResponse& response = m_response->value();
    if (response.Succeeded()) return {};
    return response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
}

}  // namespace TQCore::Utils
