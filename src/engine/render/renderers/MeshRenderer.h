/*
 * Declares a renderer that pairs a mesh description with the levels made from it.
 */
#pragma once

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// Draws one shape at its object's pose.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Mesh& GetMesh() const { return m_mesh; }
    void SetMesh(Mesh mesh);
    void AddTo(SceneView& view) const override;

private:
    Mesh m_mesh;
    Vec3 m_center{0};
    // Null until the first draw and again after SetMesh; mutable because the const AddTo fills it.
    mutable std::shared_ptr<const MeshLevels> m_levels;
};

}  // namespace Engine
