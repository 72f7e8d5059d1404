#pragma once

#include "engine/Engine.h"

namespace Trackmire {

struct ProjectPalette;

/// Gives a gunman, a floor or the vignette the colour of the current world, once, on its first frame.
class Recolour final : public Engine::Component {
public:
    /// `Enemies` is for gunmen of either side.
    enum class RecolourType { Enemies, Floor, Vignette };
    friend constexpr auto EnumNames(RecolourType) { return std::array{"Enemies", "Floor", "Vignette"}; }

    static void Describe(Engine::Fields<Recolour>& fields);

private:
    void OnFirstFrame() override;
    void Apply() const;
    void RecolourGunman(const ProjectPalette& palette) const;
    void RecolourFloor(const ProjectPalette& palette) const;
    void RecolourVignette(const ProjectPalette& palette) const;

    RecolourType m_recolourType = RecolourType::Enemies;
    /// How far a floor's colour is blended towards white, which sets the court off from the ground.
    float m_paleness = 0;
};

}  // namespace Trackmire
