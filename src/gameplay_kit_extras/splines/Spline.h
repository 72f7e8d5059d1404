#pragma once

#include <vector>

#include "engine/Engine.h"

namespace TQGameplay {

enum class BezierControlPointMode { Free, Aligned, Mirrored };

constexpr auto EnumNames(BezierControlPointMode) {
    return std::array{"Free", "Aligned", "Mirrored"};
}

/// A chain of cubic Bezier curves. Every third control point is a joint and the two between are handles; a joint and
/// the handles beside it share one mode. A parameter `t` runs from 0 to 1 over the whole chain.
class Spline final : public Engine::Component {
public:
    using Vec3 = Engine::Vec3;

    static void Describe(Engine::Fields<Spline>& fields);
    Spline() { Reset(); }

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    const std::vector<Vec3>& Points() const { return m_points; }
    /// Throws unless there are 3n + 1 points for n >= 1 curves, or none, which InitSpline mends.
    void SetPoints(std::vector<Vec3> points);

    /// The editing operations ignore an index outside the points.
    Vec3 GetControlPoint(int index) const { return m_points.at(index); }
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return m_modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    /// Adds a joint halfway between joint number `joint` and the one before it.
    void AddPointAtIndex(int joint);
    void InitSpline();
    void Reset();

    /// In world-space mode these two answer in world coordinates, otherwise in the object's own.
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    /// The direction of travel at `GetPoint(t)`, which unlike the velocity follows distributed evaluation.
    Vec3 GetTangent(float t) const;
    Vec3 GetPointInternal(float t, bool distributedEvaluation) const;
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    Vec3 FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const;
    /// Measures each curve's share of the length. It runs at creation, and not again when points change.
    void CalculateDistribution();

    static float AccuracyToStepSize(float accuracy);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    // Drawing aids for an editor.
    bool ShowDirection() const { return m_showDirection; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }
    Engine::Color GetDirectionColour() const { return m_directionColour; }
    float GetDirectionScale() const { return m_directionScale; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }

private:
    struct Place {
        const Vec3* points;  // the curve's four
        float t;
    };

    void OnCreated() override;

    static int JointOf(int index) { return (index + 1) / 3; }
    bool HasPoint(int index) const { return index >= 0 && index < ControlPointCount(); }
    Place Locate(float t) const;
    Vec3 DerivativeAt(Place place) const;
    float FromLengthShare(float share) const;
    void MovePoint(int index, Vec3 localPoint);

    std::vector<Vec3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    Engine::Color m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;
    std::vector<float> m_segmentDistribution;
};

}  // namespace TQGameplay
