/*
 * Starts image requests and remembers their cancel keys, so that destruction cancels them; a
 * request without a key is not tracked.
 */
#include "core/scene/BaseBehaviour.h"

namespace TQCore::Utils {

void BaseBehaviour::ImageRequest(std::string url, WebImage::SuccessCallback success, WebImage::FailedCallback failed,
                                 WebImage::ProgressCallback progress, std::string cancelKey, float requestTimeout) {
    // Copied here because the key is moved into the request below.
    if (!cancelKey.empty()) m_imageRequests.push_back(cancelKey);
    WebImage::Request(std::move(url), std::move(success), std::move(failed), std::move(progress), std::move(cancelKey),
                      requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    for (const std::string& key : std::exchange(m_imageRequests, {})) WebImage::CancelRequest(key);
}

void BaseBehaviour::OnDestroyed() {
    CancelRequests();
}

}  // namespace TQCore::Utils
