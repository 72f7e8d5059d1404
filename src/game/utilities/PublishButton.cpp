/*
 * Shows a banner loaded from the content server and opens the publishing link when pressed. The
 * first frame decides: without a link the object is switched off and no image is requested.
 */
#include "game/utilities/PublishButton.h"

#include "core/web/WebImage.h"
#include "engine/ui/RawImage.h"
#include "platform/config/Configuration.h"
#include "platform/device/UrlOpener.h"
#include "settings/Settings.h"
#include "settings/blocks/core/Links.h"

namespace Trackmire {

using TQCore::Utils::WebImage;

REGISTER_COMPONENT(PublishButton);

void PublishButton::Describe(Engine::Fields<PublishButton>& fields) {
    fields.Field("banner", &PublishButton::m_banner).Operation("OnPublishPressed", &PublishButton::OnPublishPressed);
}

std::string PublishButton::GetURL() {
    return Settings::Links()->publishingLink;
}

void PublishButton::LoadImage() {
    const std::string path = Settings::Links()->publishingBannerURI;
    // Without this the request would go to the bare base address.
    if (path.empty()) return;
    // Captures the banner's handle and not the button, so an answer that comes after the banner
    // has gone is simply ignored.
    const auto show = [banner = m_banner](const WebImage::ServerImage& image) {
        if (banner) banner->SetTexture(image.texture);
    };
    WebImage::Request(Engine::State<Platform::Configuration>().contentBaseUrl + path, show, nullptr, nullptr,
                      "PublishingBanner");
}

void PublishButton::OnPublishPressed() {
    Engine::State<Platform::UrlOpener>().Open(GetURL());
}

void PublishButton::OnFirstFrame() {
    // The link is checked before the image, which would be of no use on a hidden button.
    if (GetURL().empty()) return Object().SetActive(false);
    LoadImage();
}

}  // namespace Trackmire
