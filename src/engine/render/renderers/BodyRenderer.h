#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

class MeshLevels;

/// A figure of one material, made of round-ended limbs that stretch between its bones wherever those go.
class BodyRenderer final : public Renderer {
public:
    /// From a point on one bone to a point on another, or on the same one. Where the two coincide it is a ball.
    struct Limb {
        static void Describe(Fields<Limb>& fields);

        Handle<SceneObject> from;
        Handle<SceneObject> to;  ///< `from` when there is none
        Vec3 fromOffset{0};
        Vec3 toOffset{0};
        float radius = 0.1f;
        std::optional<float> endRadius;
    };

    static void Describe(Fields<BodyRenderer>& fields);

    /// The renderer's own object unless one was named.
    SceneObject& RootBone() const { return m_rootBone ? *m_rootBone : Object(); }
    void AddTo(SceneView& view) const override;

private:
    /// A limb's capsule, made for the length that the limb had when it was first drawn.
    struct Skin {
        std::shared_ptr<const MeshLevels> capsule;
        float length = 0;
    };

    static Skin MakeSkin(const Limb& limb, float length);

    Handle<SceneObject> m_rootBone;
    std::vector<Limb> m_limbs;
    mutable std::vector<Skin> m_skins;
};

}  // namespace Engine
