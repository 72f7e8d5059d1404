#pragma once

#include <string>
#include <vector>

#include "core/web/WebImage.h"
#include "engine/Engine.h"

namespace TQCore::Utils {

/// Base of the framework's components. It cancels its requests for web images when it is destroyed.
class BaseBehaviour : public Engine::Component {
public:
    void ImageRequest(std::string url, WebImage::SuccessCallback success, WebImage::FailedCallback failed,
                      WebImage::ProgressCallback progress, std::string cancelKey,
                      float requestTimeout = WebImage::NO_TIMEOUT);
    void CancelRequests();

protected:
    /// An override calls this one.
    void OnDestroyed() override;

private:
    std::vector<std::string> m_imageRequests;
};

}  // namespace TQCore::Utils
