#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace Engine {

struct SceneView;

/// Base of the components that cameras see.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// Null stands for plain white.
    const std::shared_ptr<const Material>& SharedMaterial() const { return m_material; }
    /// Also drops the renderer's own instance.
    void SetMaterial(std::shared_ptr<const Material> material);
    /// A copy of the material for this renderer alone, made on first use.
    Material& MaterialInstance();
    /// The instance if there is one, else the shared material.
    Material GetMaterial() const;
    /// Sets the colour of the instance.
    void SetColor(Color color) { MaterialInstance().color = color; }

    bool CastsShadows() const { return m_castShadows; }
    void SetCastShadows(bool cast) { m_castShadows = cast; }

    /// The enabled renderers, oldest first.
    static std::vector<const Renderer*> All();
    virtual void AddTo(SceneView& view) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<const Material> m_material;
    std::optional<Color> m_color;  // from the asset file, in place of the colour of the material
    std::optional<Material> m_instance;
    bool m_castShadows = true;
    uint64_t m_ticket = 0;
};

}  // namespace Engine
