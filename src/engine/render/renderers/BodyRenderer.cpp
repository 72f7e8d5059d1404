/*
 * Draws each limb as a capsule placed between two points that are recomputed from the bones at
 * every draw. AddTo measures a limb in units of its first bone's scale, has MakeSkin build a
 * capsule the first time, and from then on only stretches that capsule to the current length. The
 * capsules live in m_skins, which runs parallel to m_limbs by index and is filled from the const
 * AddTo.
 */
#include "engine/render/renderers/BodyRenderer.h"

#include "engine/render/SceneView.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {
namespace {

/// Limb lengths are rounded to this, so that like figures share their meshes.
constexpr float LENGTH_STEP = 0.01f;

}  // namespace

REGISTER_COMPONENT(BodyRenderer);

void BodyRenderer::Limb::Describe(Fields<Limb>& fields) {
    fields.Field("from", &Limb::from)
        .Field("to", &Limb::to)
        .Field("fromOffset", &Limb::fromOffset)
        .Field("toOffset", &Limb::toOffset)
        .Field("radius", &Limb::radius)
        .Field("endRadius", &Limb::endRadius);
}

void BodyRenderer::Describe(Fields<BodyRenderer>& fields) {
    fields.Inherit<Renderer>().Field("rootBone", &BodyRenderer::m_rootBone).Field("limbs", &BodyRenderer::m_limbs);
}

// Needs a radius above zero, since the taper divides by it. The rounded length is returned with
// the capsule so that AddTo can stretch away the rounding error: 0.537 is built as 0.54.
BodyRenderer::Skin BodyRenderer::MakeSkin(const Limb& limb, float length) {
    const float endRadius = limb.endRadius.value_or(limb.radius);
    const float rounded = std::round(length / LENGTH_STEP) * LENGTH_STEP;
    const Mesh capsule{.shape = Shape::Capsule,
                       .size = {2 * limb.radius, limb.radius + rounded + endRadius, 2 * limb.radius},
                       .taper = endRadius / limb.radius};
    return {capsule.Levels(), rounded};
}

void BodyRenderer::AddTo(SceneView& view) const {
    const Material material = GetMaterial();
    m_skins.resize(m_limbs.size());
    for (size_t i = 0; i < m_limbs.size(); ++i) {
        const Limb& limb = m_limbs[i];
        const SceneObject* from = limb.from.Get();
        // A mirrored bone has a negative scale, hence the absolute value. A missing bone counts as
        // scale 0, so the limb is skipped and its slot in m_skins stays as it was.
        const float scale = from ? std::abs(from->WorldScale().x) : 0;
        if (scale <= 0 || limb.radius <= 0) continue;

        const Vec3 start = from->TransformPoint(limb.fromOffset);
        const Vec3 end = (limb.to ? *limb.to : *from).TransformPoint(limb.toOffset);
        const float length = glm::distance(start, end) / scale;
        Skin& skin = m_skins[i];
        if (!skin.capsule) skin = MakeSkin(limb, length);

        const float endRadius = limb.endRadius.value_or(limb.radius);
        // Compares whole heights, round ends included. With both radii 0.1, a capsule built for
        // length 0.5 and now spanning 0.6 gets 0.8 / 0.7, about 1.14.
        const float stretch = (limb.radius + length + endRadius) / (limb.radius + skin.length + endRadius);
        // Points that nearly coincide give no usable direction, and dividing by their distance
        // could divide by zero.
        const Vec3 along = length < LENGTH_STEP / 2 ? UP : (end - start) / (length * scale);
        // The second axis must not be near parallel to the limb, or the cross product would shrink
        // towards zero and could not be normalized.
        const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9f ? FORWARD : RIGHT));
        // The middle of the whole capsule, not of the two points. With radii 0.1 and 0.3, length 1
        // and scale 1, it reaches from -0.1 to 1.3, so the centre lies at 0.6.
        const Vec3 center = (start + end + along * (endRadius - limb.radius) * scale) / 2.0f;
        const Mat4 world(Vec4(across * scale, 0), Vec4(along * scale * stretch, 0),
                         Vec4(glm::cross(across, along) * scale, 0), Vec4(center, 1));
        view.AddMesh(*skin.capsule, world, material, CastsShadows());
    }
}

}  // namespace Engine
