#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// An unlit ribbon through its points that faces the camera, rounded at each point if opaque. It casts no shadow.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(count, 0))); }
    Vec3 Position(int index) const { return m_positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vec3 position) { m_positions.at(static_cast<size_t>(index)) = position; }
    const std::vector<Vec3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
    void SetWidth(float width) { m_width = width; }
    /// The width from the first point (0) to the last (1). An empty curve leaves it even.
    void SetWidthCurve(Curve curve) { m_widthCurve = std::move(curve); }

    void AddTo(SceneView& view) const override;

private:
    float RadiusAt(size_t index) const;

    std::vector<Vec3> m_positions;
    float m_width = 0.08f;
    Curve m_widthCurve;
    bool m_worldSpace = true;
};

}  // namespace Engine
