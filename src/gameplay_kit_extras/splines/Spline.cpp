/*
 * Edits and evaluates a chain of cubic Bezier curves. Edits go through MovePoint and EnforceMode,
 * which keep handles in step with their joints and, in a loop, the two ends together. Evaluation
 * goes through Locate, which turns a parameter for the whole chain into one curve and a place on
 * it. With distributed evaluation, FromLengthShare first converts a share of the length into that
 * parameter, using the table that CalculateDistribution builds. Points are stored in the object's
 * own space and converted on the way in and out in world-space mode.
 */
#include "gameplay_kit_extras/splines/Spline.h"

#include <algorithm>
#include <limits>

namespace TQGameplay {
namespace {

using Engine::Clamp01;
using Engine::Vec3;
using Mode = BezierControlPointMode;

constexpr float DISTRIBUTION_ACCURACY = 100;
constexpr float FINEST_STEP = 0.001f;
constexpr float COARSEST_STEP = 0.2f;
constexpr float TANGENT_NUDGE = 0.01f;

}  // namespace

REGISTER_COMPONENT(Spline);

void Spline::Describe(Engine::Fields<Spline>& fields) {
    fields.Field("points", &Spline::SetPoints)
        .Field("modes", &Spline::m_modes)
        .Field("loop", &Spline::m_loop)
        .Field("distributedEvaluation", &Spline::m_distributedEvaluation)
        .Field("isInWorldSpace", &Spline::m_isInWorldSpace)
        .Field("showDirection", &Spline::m_showDirection)
        .Field("directionColour", &Spline::m_directionColour)
        .Field("stepsPerCurve", &Spline::m_stepsPerCurve)
        .Field("directionScale", &Spline::m_directionScale)
        .Field("renderWhenNotSelected", &Spline::m_renderWhenNotSelected);
}

void Spline::OnCreated() {
    InitSpline();
    // There is one mode per joint, one more than there are curves: 7 points make 2 curves and 3
    // joints. The modes field is loaded without a size check, so it is fitted here.
    m_modes.resize(CurveCount() + 1, Mode::Free);
    CalculateDistribution();
}

void Spline::InitSpline() {
    if (m_points.empty()) Reset();
}

void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {Mode::Free, Mode::Free};
}

void Spline::SetPoints(std::vector<Vec3> points) {
    // Neighbouring curves share a joint, so each curve after the first adds three points. The size
    // test also rejects a single point, which would pass the remainder test.
    if (!points.empty() && (points.size() < 4 || points.size() % 3 != 1)) {
        throw std::invalid_argument("a spline has 4, 7, 10 ... points");
    }
    m_points = std::move(points);
    m_modes.resize(CurveCount() + 1, Mode::Free);
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (!loop || m_points.empty()) return;
    m_modes.back() = m_modes.front();
    // Moving the first joint to where it already is shifts no handle, but copies it onto the last
    // joint and then applies the shared mode across the seam.
    MovePoint(0, m_points.front());
}

void Spline::SetControlPoint(int index, Vec3 point) {
    if (HasPoint(index)) MovePoint(index, m_isInWorldSpace ? Object().InverseTransformPoint(point) : point);
}

// Needs a valid index in local coordinates. Moving a joint carries its handles along, so the curve
// keeps its shape there: in a chain of 7 points, joint 3 takes handles 2 and 4 with it. At the
// seam of a loop the handles are 1 and the last but one, and both end points are kept equal.
void Spline::MovePoint(int index, Vec3 localPoint) {
    if (index % 3 == 0) {
        const int last = ControlPointCount() - 1;
        const bool closesLoop = m_loop && (index == 0 || index == last);
        const Vec3 delta = localPoint - m_points[index];
        for (const int handle : closesLoop ? std::array{1, last - 1} : std::array{index - 1, index + 1}) {
            if (HasPoint(handle)) m_points[handle] += delta;
        }
        if (closesLoop) m_points[last - index] = localPoint;
    }
    m_points[index] = localPoint;
    EnforceMode(index);
}

void Spline::SetControlPointMode(int index, Mode mode) {
    if (!HasPoint(index)) return;
    const int joint = JointOf(index);
    m_modes[joint] = mode;
    if (m_loop && (joint == 0 || joint == CurveCount())) m_modes.front() = m_modes.back() = mode;
    EnforceMode(index);
}

// Rewrites the handle opposite the one given, so that the curve passes smoothly through the joint.
// Free joints and the ends of an open chain are left alone.
void Spline::EnforceMode(int index) {
    if (!HasPoint(index)) return;
    const int joint = JointOf(index);
    const Mode mode = m_modes[joint];
    if (mode == Mode::Free || (!m_loop && (joint == 0 || joint == CurveCount()))) return;

    const int middle = 3 * joint;
    // A joint at the seam of a loop lacks a neighbour on one side, so its handle is taken from the
    // other end of the chain.
    int fixed = HasPoint(middle - 1) ? middle - 1 : ControlPointCount() - 2;
    int enforced = HasPoint(middle + 1) ? middle + 1 : 1;
    // The handle just edited stays put and the other gives way. When the joint itself is given,
    // the handle before it stays.
    if (index > middle) std::swap(fixed, enforced);

    Vec3 tangent = m_points[middle] - m_points[fixed];
    if (mode == Mode::Aligned) {
        // Aligned keeps the other handle's own distance, where Mirrored copies the length too.
        // With the joint at x = 0, the fixed handle at -2 and the other 3 away, Aligned puts it at
        // 3 and Mirrored at 2.
        tangent = Engine::Normalized(tangent) * glm::distance(m_points[middle], m_points[enforced]);
    }
    m_points[enforced] = m_points[middle] + tangent;
}

void Spline::AddPointAtIndex(int joint) {
    if (joint < 1 || joint > CurveCount()) return;
    const int index = 3 * joint;
    const Vec3 middle = (m_points[index - 3] + m_points[index]) / 2.0f;
    // Inserting before the handle that leads into the joint leaves the old handles with their own
    // joints. For joint 1 of 4 points, the three new ones become indices 2, 3 and 4.
    m_points.insert(m_points.begin() + index - 1, {middle - Engine::RIGHT, middle, middle + Engine::RIGHT});
    m_modes.push_back(m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (!m_loop) return;
    m_points.back() = m_points.front();
    m_modes.back() = m_modes.front();
    EnforceMode(0);
}

Vec3 Spline::GetPoint(float t) const {
    const Vec3 point = GetPointInternal(t, m_distributedEvaluation);
    return m_isInWorldSpace ? Object().TransformPoint(point) : point;
}

Vec3 Spline::GetPointInternal(float t, bool distributedEvaluation) const {
    const auto [p, local] = Locate(distributedEvaluation ? FromLengthShare(t) : t);
    return GetPoint(p[0], p[1], p[2], p[3], local);
}

Vec3 Spline::GetVelocity(float t) const {
    return DerivativeAt(Locate(t));
}

// If the derivative vanishes, it is taken again 0.01 further into the same curve: a place at 0
// moves to 0.01, one at 1 to 0.99.
Vec3 Spline::GetTangent(float t) const {
    Place place = Locate(m_distributedEvaluation ? FromLengthShare(t) : t);
    const Vec3 tangent = Engine::Normalized(DerivativeAt(place));
    if (tangent != Vec3(0)) return tangent;

    // The curve stands still at a joint whose handle lies on it, but has a direction just beside it.
    place.t += place.t < 0.5f ? TANGENT_NUDGE : -TANGENT_NUDGE;
    return Engine::Normalized(DerivativeAt(place));
}

Vec3 Spline::DerivativeAt(Place place) const {
    const auto [p, local] = place;
    const Vec3 velocity = GetFirstDerivative(p[0], p[1], p[2], p[3], local);
    // The 3 by 3 part of the matrix turns and scales the vector but leaves out the translation,
    // which applies only to points.
    return m_isInWorldSpace ? glm::mat3(Object().WorldMatrix()) * velocity : velocity;
}

// With 2 curves, t = 0.75 scales to 1.5, which is curve 1 at 0.5. At t = 1 the minimum picks the
// end of the last curve instead of one past it. The result points into m_points, so it must not
// outlive a change to them.
Spline::Place Spline::Locate(float t) const {
    if (m_points.empty()) throw std::logic_error("the spline has no points");
    const float scaled = Clamp01(t) * static_cast<float>(CurveCount());
    const int curve = std::min(static_cast<int>(scaled), CurveCount() - 1);
    return {&m_points[3 * curve], scaled - static_cast<float>(curve)};
}

// Walks the curves until the share falls inside one, then goes linearly within it. With shares
// 0.75 and 0.25, an input of 0.875 lies halfway through curve 1 and gives t = 0.75. Speed is
// evened out between curves, not inside one.
float Spline::FromLengthShare(float share) const {
    if (share >= 1 || m_segmentDistribution.empty()) return share;
    size_t curve = 0;
    float before = 0;
    while (curve + 1 < m_segmentDistribution.size() && before + m_segmentDistribution[curve] < share) {
        before += m_segmentDistribution[curve++];
    }
    const float own = m_segmentDistribution[curve];
    const float within = own > 0 ? (share - before) / own : 0;
    return (static_cast<float>(curve) + within) / static_cast<float>(CurveCount());
}

// Adds up straight chords, in the object's own space and in either order of the two ends. The step
// is a fraction of the span, so a short span gets as many chords as a long one: accuracy 100 gives
// about 100.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float start = Clamp01(std::min(startNormalizedT, endNormalizedT));
    const float end = Clamp01(std::max(startNormalizedT, endNormalizedT));
    const float step = (end - start) * AccuracyToStepSize(accuracy);

    float length = 0;
    // Plain evaluation is required, since the distribution table is itself built from these
    // lengths.
    Vec3 previous = GetPointInternal(start, false);
    // Over a tiny span the step is lost in rounding, and the walk would stand still.
    for (float t = start + step; t < end && t + step > t; t += step) {
        const Vec3 point = GetPointInternal(t, false);
        length += glm::distance(std::exchange(previous, point), point);
    }
    return length + glm::distance(previous, GetPointInternal(end, false));
}

void Spline::CalculateDistribution() {
    const float total = GetLengthApproximately(0, 1, DISTRIBUTION_ACCURACY);
    const auto count = static_cast<float>(CurveCount());
    m_segmentDistribution.clear();
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const auto index = static_cast<float>(curve);
        const float length = GetLengthApproximately(index / count, (index + 1) / count, DISTRIBUTION_ACCURACY);
        // When all points coincide there is no length to divide by, so the curves get equal
        // shares.
        m_segmentDistribution.push_back(total > 0 ? length / total : 1 / count);
    }
}

// Tries points at even steps of t and returns the nearest, so the result is only as fine as the
// step. On a tie the lowest t wins.
Vec3 Spline::FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const {
    const float step = AccuracyToStepSize(accuracy);
    Vec3 closest{0};
    float least = std::numeric_limits<float>::infinity();
    normalizedT = -1;
    for (float t = 0; t < 1; t += step) {
        const Vec3 point = GetPoint(t);
        const float squaredDistance = glm::dot(point - worldPos, point - worldPos);
        if (squaredDistance < least) std::tie(least, closest, normalizedT) = std::tuple(squaredDistance, point, t);
    }
    return closest;
}

float Spline::AccuracyToStepSize(float accuracy) {
    // Accuracy 100 gives a step of 0.01, 2 is held to 0.2 and 5000 to 0.001. Zero and negative
    // values take the coarsest step, which avoids the division.
    return accuracy > 0 ? std::clamp(1 / accuracy, FINEST_STEP, COARSEST_STEP) : COARSEST_STEP;
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // A cubic curve is the blend, by t, of the quadratic curves over its first three and last
    // three points.
    return Engine::Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The derivative of a cubic is three times the quadratic curve over the differences of its
    // points. The default points, one unit apart, give a constant speed of 3.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace TQGameplay
