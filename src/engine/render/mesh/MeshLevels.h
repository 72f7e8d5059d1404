#pragma once

#include <array>
#include <memory>

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// One mesh at several levels of detail, each made when it is first asked for.
class MeshLevels {
public:
    explicit MeshLevels(Mesh mesh);

    /// The coarsest level that looks round when one unit of the mesh covers so many pixels.
    const std::shared_ptr<const Geometry>& For(float pixelsPerUnit) const;
    /// Of a box about the origin that holds the mesh.
    Vec3 HalfSize() const { return m_halfSize; }

private:
    static constexpr std::array SIDES{4, 6, 8, 10, 12, 16, 20, 24, 32, 40, 64};

    Mesh m_mesh;
    Vec3 m_halfSize;
    float m_curveRadius;
    mutable std::array<std::shared_ptr<const Geometry>, SIDES.size()> m_levels;
};

}  // namespace Engine
