/*
 * Takes in this game's palettes and hands them back under their own type, while the inherited
 * manager stores them and picks one for an index.
 */
#include "game/stage/look/ProjectPaletteManager.h"

namespace Trackmire {

REGISTER_COMPONENT(ProjectPaletteManager);

void ProjectPalette::Describe(Engine::Fields<ProjectPalette>& fields) {
    fields.Field("enemyColour", &ProjectPalette::enemyColour)
        .Field("bossColour", &ProjectPalette::bossColour)
        .Field("playerColour", &ProjectPalette::playerColour)
        .Field("floorColour", &ProjectPalette::floorColour)
        .Field("vignettecolour", &ProjectPalette::vignettecolour)
        .Field("uiColour", &ProjectPalette::uiColour)
        .Field("particleColour", &ProjectPalette::particleColour);
}

void ProjectPaletteManager::Describe(Engine::Fields<ProjectPaletteManager>& fields) {
    // Bound to a setter, because the inherited list is filled from a list of another pointer type.
    fields.Field("palettes", &ProjectPaletteManager::SetPalettes);
}

const ProjectPalette& ProjectPaletteManager::GetPalette(int index) const {
    // The cast is not checked at run time, so each entry in m_palettes has to be a ProjectPalette.
    // SetPalettes keeps to that by its parameter's type.
    return static_cast<const ProjectPalette&>(GetPaletteForLevel(index));
}

void ProjectPaletteManager::SetPalettes(const std::vector<std::shared_ptr<const ProjectPalette>>& palettes) {
    m_palettes.assign(palettes.begin(), palettes.end());
}

}  // namespace Trackmire
