/*
 * Shows the stage's cached file as a sprite on the overlay.
 */
#include "crosspromotion/stages/XPromoImageState.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"

namespace TQXPromo::UI {
namespace {

std::shared_ptr<Engine::Texture> LoadPNG(const std::string& filePath) {
    return Engine::Texture::Decode(Platform::ReadFile(filePath).value_or(""));
}

}  // namespace

void XPromoImageState::CreateContent(Engine::SceneObject& overlay) {
    Engine::SceneObject& content = Engine::SceneObject::Create("Image URL GB", &overlay);
    const auto texture = LoadPNG(CachedFile());
    // Returns normally, so CreateUI goes on to add the controls and the stage can still be left.
    if (!texture) return Platform::Log::Warning("A promotion's picture is missing or damaged");
    auto& image = content.AddComponent<Engine::Image>();
    image.SetSprite(std::make_shared<Engine::Sprite>(texture));
    // Lets touches pass through the picture instead of stopping at it.
    image.SetRaycastTarget(false);
}

}  // namespace TQXPromo::UI
