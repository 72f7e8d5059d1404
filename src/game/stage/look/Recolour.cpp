/*
 * Looks up the palette of the current world and applies the part that the component's type calls
 * for. Gunmen get a material for the body and aim lines, floors a blended tint, and the vignette
 * the two ends of a fade. Apply reads the world index anew on each call, which lets the vignette
 * follow the player into the next world.
 */
#include "game/stage/look/Recolour.h"

#include "engine/render/renderers/BodyRenderer.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/gunmen/Gun.h"
#include "game/stage/gunmen/Gunman.h"
#include "game/stage/look/ProjectPaletteManager.h"
#include "gameplay_kit/progress/GameProgressManager.h"

namespace Trackmire {

REGISTER_COMPONENT(Recolour);

void Recolour::Describe(Engine::Fields<Recolour>& fields) {
    fields.Field("recolourType", &Recolour::m_recolourType).Field("paleness", &Recolour::m_paleness);
}

void Recolour::OnFirstFrame() {
    Apply();
    // Unlike the pieces of a stage, the vignette lasts from one world to the next.
    if (m_recolourType == RecolourType::Vignette) GameplayEvents::Get().FinishedLoading.Add(this, &Recolour::Apply);
}

void Recolour::Apply() const {
    const int world = TQGameplay::GameProgressManager::CurrentLevel();
    const ProjectPalette& palette = ProjectPaletteManager::Instance().GetPalette(world);
    switch (m_recolourType) {
        case RecolourType::Enemies: return RecolourGunman(palette);
        case RecolourType::Floor: return RecolourFloor(palette);
        case RecolourType::Vignette: return RecolourVignette(palette);
    }
}

void Recolour::RecolourGunman(const ProjectPalette& palette) const {
    const Gunman* gunman = Object().GetComponent<Gunman>();
    // A component left on its default type may sit on an object that is no gunman; nothing happens
    // then.
    if (!gunman) return;
    const auto& hostile = gunman->IsBoss() ? palette.bossColour : palette.enemyColour;
    // The side decides before the rank: a gunman who is no enemy gets the player's material even
    // if IsBoss holds.
    const auto& material = gunman->IsEnemy() ? hostile : palette.playerColour;
    gunman->Body().SetMaterial(material);
    for (const auto& gun : gunman->Guns()) {
        // A gun may have no aim line, and is then skipped.
        if (Engine::LineRenderer* line = gun->GetAimLine()) line->SetMaterial(material);
    }
}

void Recolour::RecolourFloor(const ProjectPalette& palette) const {
    auto* renderer = Object().GetComponent<Engine::Renderer>();
    // An object with another tag keeps its colour, even if its type is Floor.
    if (!renderer || Object().Tag() != "Floor") return;
    // With a paleness of 0.25 a channel of 0.4 becomes 0.4 + 0.25 * (1 - 0.4) = 0.55; at 0 the
    // palette's colour stays as it is.
    renderer->MaterialInstance().SetColor("_Color", Engine::Lerp(palette.floorColour, Engine::Color{}, m_paleness));
}

void Recolour::RecolourVignette(const ProjectPalette& palette) const {
    const Engine::Handle image(Object().GetComponent<Engine::Image>());
    const Engine::Color shade = palette.vignettecolour;
    // Both ends share red, green and blue, so the fade changes the opacity and not the hue.
    image->SetColor({shade.r, shade.g, shade.b, 0});
    image->SetEndColor(shade);
}

}  // namespace Trackmire
