/*
 * Adds this game's colours to the kit's palette, and a manager that looks them up by world index.
 * The single-colour getters go through GetPalette, so they agree on which palette an index means.
 * Recolour and UIRecolour take the whole palette instead and pick from it.
 */
#pragma once

#include "engine/render/Material.h"
#include "gameplay_kit/palettes/SimplePaletteManager.h"

namespace Trackmire {

/// The colours of one world. The materials are for gunmen and their aim lines.
struct ProjectPalette : TQGameplay::SimplePaletteScriptable {
    using MaterialPtr = std::shared_ptr<const Engine::Material>;

    static void Describe(Engine::Fields<ProjectPalette>& fields);

    // The materials are shared and const: a gunman is recoloured by being given another one, not
    // by changing it.
    MaterialPtr enemyColour;
    MaterialPtr bossColour;
    MaterialPtr playerColour;
    Engine::Color floorColour;
    // Recolour uses it for one end of the vignette, with the same colour at zero alpha for the
    // other.
    Engine::Color vignettecolour;
    Engine::Color uiColour;
    Engine::Color particleColour;
};

/// The palettes by world index.
class ProjectPaletteManager final : public TQGameplay::SimplePaletteManager {
public:
    static void Describe(Engine::Fields<ProjectPaletteManager>& fields);
    static ProjectPaletteManager& Instance() { return *Engine::Handle(GetTypedInstance<ProjectPaletteManager>()); }

    // The reference points into a palette that the manager holds, so it should not be kept across
    // a change of palettes.
    const ProjectPalette& GetPalette(int index) const;
    // The returned pointer shares ownership, so the material outlives a change of palettes.
    ProjectPalette::MaterialPtr GetEnemyColour(int index) const { return GetPalette(index).enemyColour; }
    ProjectPalette::MaterialPtr GetBossColour(int index) const { return GetPalette(index).bossColour; }
    ProjectPalette::MaterialPtr GetPlayerColour(int index) const { return GetPalette(index).playerColour; }
    Engine::Color GetFloorColour(int index) const { return GetPalette(index).floorColour; }
    Engine::Color GetVignetteColour(int index) const { return GetPalette(index).vignettecolour; }
    Engine::Color GetUIColour(int index) const { return GetPalette(index).uiColour; }
    Engine::Color GetParticleColour(int index) const { return GetPalette(index).particleColour; }

private:
    void SetPalettes(const std::vector<std::shared_ptr<const ProjectPalette>>& palettes);
};

}  // namespace Trackmire
