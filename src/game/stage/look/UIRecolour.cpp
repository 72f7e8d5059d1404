/*
 * Colours whichever of image, text and particles its object has, from the palette of the current
 * world or one a fixed number of worlds away.
 */
#include "game/stage/look/UIRecolour.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/look/ProjectPaletteManager.h"
#include "gameplay_kit/progress/GameProgressManager.h"

namespace Trackmire {

REGISTER_COMPONENT(UIRecolour);

void UIRecolour::Describe(Engine::Fields<UIRecolour>& fields) {
    fields.Field("levelCorrection", &UIRecolour::m_levelCorrection);
}

void UIRecolour::OnFirstFrame() {
    // With a correction of 1, world 4 takes the colours of world 5. The sum is not clamped here;
    // GetPalette gets it as it is.
    const int world = TQGameplay::GameProgressManager::CurrentLevel() + m_levelCorrection;
    const ProjectPalette& palette = ProjectPaletteManager::Instance().GetPalette(world);
    if (auto* image = Object().GetComponent<Engine::Image>()) image->SetColor(palette.uiColour);
    if (auto* text = Object().GetComponent<Engine::Text>()) text->SetColor(palette.uiColour);
    if (auto* particles = Object().GetComponent<Engine::ParticleSystem>()) {
        particles->SetStartColor(palette.particleColour);
    }
}

}  // namespace Trackmire
