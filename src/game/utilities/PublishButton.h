#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class RawImage;
}

namespace Trackmire {

/// Shows the publisher's banner and opens its page. It hides itself when the settings name no page.
class PublishButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PublishButton>& fields);

    static std::string GetURL();
    void LoadImage();
    void OnPublishPressed();

private:
    void OnFirstFrame() override;

    Engine::Handle<Engine::RawImage> m_banner;
};

}  // namespace Trackmire
