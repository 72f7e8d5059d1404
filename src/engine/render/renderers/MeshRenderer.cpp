/*
 * Submits one mesh at the object's world matrix, fetching its levels on the first draw and keeping
 * them until SetMesh replaces the shape.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/SceneView.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>().Field("mesh", &MeshRenderer::m_mesh).Field("center", &MeshRenderer::m_center);
}

void MeshRenderer::SetMesh(Mesh mesh) {
    m_mesh = std::move(mesh);
    // Without this the next AddTo would go on drawing the levels of the old mesh.
    m_levels = nullptr;
}

void MeshRenderer::AddTo(SceneView& view) const {
    if (!m_levels) m_levels = m_mesh.Levels();
    // Translating on the right of the world matrix puts m_center in the object's own space, so it
    // turns and scales with the object.
    view.AddMesh(*m_levels, glm::translate(Object().WorldMatrix(), m_center), GetMaterial(), CastsShadows());
}

}  // namespace Engine
