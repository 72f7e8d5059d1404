#pragma once

#include "core/scene/MonoSingleton.h"
#include "engine/render/Material.h"

namespace Trackmire {

/// The body materials that gunmen wear until the world's palette is applied.
class GunmanSettings final : public TQCore::Utils::MonoSingleton<GunmanSettings> {
public:
    static constexpr size_t ENEMY_COLOUR = 0;
    static constexpr size_t PLAYER_COLOUR = 3;

    static void Describe(Engine::Fields<GunmanSettings>& fields);

    std::shared_ptr<const Engine::Material> GetMaterialForColour(size_t index) const {
        return m_gunmanColours.at(index);
    }

private:
    std::vector<std::shared_ptr<const Engine::Material>> m_gunmanColours;
};

}  // namespace Trackmire
