/*
 * Submits one picture as a flat quad, given by its centre and two half-extent vectors. The vectors
 * follow either the camera's axes or the object's own, while the size follows the object's world
 * scale in both cases.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/SceneView.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Field("picture", &SpriteRenderer::m_picture)
        .Field("size", &SpriteRenderer::m_size)
        .Field("faceCamera", &SpriteRenderer::m_faceCamera)
        .Field("additive", &SpriteRenderer::m_additive);
}

void SpriteRenderer::AddTo(SceneView& view) const {
    // Half extents, as they reach from the centre: a width of 2 at scale 3 gives 3 to either side.
    const Vec2 half = m_size * Vec2(Object().WorldScale()) / 2.0f;
    const Vec3 right = m_faceCamera ? view.right : Object().Right();
    const Vec3 up = m_faceCamera ? view.up : Object().Up();
    view.flats.AddPicture(m_picture.GetTexture(), Object().Position(), right * half.x, up * half.y, GetMaterial().color,
                          m_additive ? DrawList::Blend::Additive : DrawList::Blend::Alpha);
}

}  // namespace Engine
