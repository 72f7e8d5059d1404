/*
 * Drives an object through timed passes. Play rewinds the state and sets the timer going; Update
 * advances it each frame, PassRatio turns it into a fraction, and the curve turns that into a
 * value or a spline point. EndPass starts the next repetition, or stops and reports the overshoot
 * to the callback, which is how a Pattern learns that it can go on.
 */
#include "gameplay_kit_extras/patterns/PatternMovement.h"

#include "gameplay_kit_extras/patterns/Pattern.h"

namespace TQGameplay {

using Engine::Vec3;

REGISTER_COMPONENT(PatternMovement);

void PatternMovement::Describe(Engine::Fields<PatternMovement>& fields) {
    fields.Field("type", &PatternMovement::m_type)
        .Field("initial", &PatternMovement::m_initial)
        .Field("end", &PatternMovement::m_end)
        .Field("pingpong", &PatternMovement::m_pingpong)
        .Field("reversed", &PatternMovement::m_reversed)
        .Field("duration", &PatternMovement::m_duration)
        .Field("loops", &PatternMovement::m_loops)
        .Field("curve", &PatternMovement::m_curve)
        .Field("initialTime", &PatternMovement::m_initialTime)
        .Field("timeOffset", &PatternMovement::m_timeOffset)
        .Field("playAtStart", &PatternMovement::m_playAtStart)
        .Field("spline", &PatternMovement::m_spline)
        .Field("rotationDirectionVector", &PatternMovement::m_rotationDirectionVector)
        .Field("orientateToSplineDirection", &PatternMovement::m_orientateToSplineDirection)
        .Field("directionColour", &PatternMovement::m_directionColour)
        .Field("MovementTransform", &PatternMovement::m_MovementTransform);
}

void PatternMovement::OnCreated() {
    // A Pattern does the starting and turning itself and waits for the end report, so each
    // movement must be one plain pass. An endless loop count would hold the pattern up for good.
    if (!Object().GetComponent<Pattern>()) return;
    m_playAtStart = m_pingpong = false;
    m_loops = 0;
    m_timeOffset = 0;
}

void PatternMovement::OnFirstFrame() {
    if (m_playAtStart) Play(nullptr, m_timeOffset, 1);
}

void PatternMovement::Play(Callback callback, float timeOffset, float speedMultiplier) {
    Rewind();
    m_callback = std::move(callback);
    m_speedMultiplier = speedMultiplier;
    m_timer += timeOffset;
    m_active = true;
}

void PatternMovement::PlayBackwards(Callback callback, float timeOffset, float speedMultiplier) {
    Play(std::move(callback), timeOffset, speedMultiplier);
    // Set after Play, because the Rewind in there would overwrite it. A movement that is reversed
    // by its own setting runs forwards here.
    m_internalReversed = !m_reversed;
}

void PatternMovement::Stop(bool reset) {
    // The callback is not called, so a Pattern does not move on to its next movement.
    Rewind();
    if (!reset) return;
    if (m_type != TYPE::SPLINE) return SetValue(m_initial);
    MovementTransform().SetLocalPosition(GetSplinePoint(0));
    MovementTransform().SetLocalRotation(Engine::NO_ROTATION);
}

void PatternMovement::ApplyOffset(Vec3 offset) {
    m_initial += offset;
    m_end += offset;
}

void PatternMovement::Rewind() {
    m_active = false;
    m_timer = m_initialTime;
    m_internalReversed = m_reversed;
    m_currentLoops = m_loops;
}

void PatternMovement::Update() {
    if (!m_active || m_skippedFrame == Engine::Time::FrameCount()) return;
    const float passEnd = m_duration + m_initialTime;
    if (m_timer < passEnd) {
        m_timer += Engine::Time::DeltaTime() * m_speedMultiplier;
        if (m_type == TYPE::SPLINE) {
            RideSpline(PassRatio());
        } else {
            SetValue(GetValue(PassRatio()));
        }
    }
    // Tested again after the timer has moved, so a pass ends in the frame that crosses its end:
    // 1.95 plus 0.1 against 2 leaves 0.05.
    if (m_timer >= passEnd) EndPass(m_timer - passEnd);
}

float PatternMovement::PassRatio() const {
    // A movement with a phase runs on past the end value, from the start value back to that phase.
    const float time = m_timer > m_duration && m_initialTime > 0 ? m_timer - m_duration : m_timer;
    // With duration 2 and m_initialTime 0.5 the timer runs from 0.5 to 2.5: the ratio climbs from
    // 0.25 to 1, then 2.2 gives 0.1. Without a phase, the cap holds the last frame at the end
    // value.
    return m_duration > 0 ? std::min(time / m_duration, 1.0f) : 1;
}

Vec3 PatternMovement::GetValue(float ratio) const {
    const float blend = m_curve.Evaluate(ratio);
    return m_internalReversed ? Engine::Lerp(m_end, m_initial, blend) : Engine::Lerp(m_initial, m_end, blend);
}

void PatternMovement::SetValue(Vec3 value) const {
    if (m_type == TYPE::ROTATION) MovementTransform().SetLocalEulerAngles(value);
    if (m_type == TYPE::SCALE) MovementTransform().SetLocalScale(value);
    if (m_type == TYPE::POSITION) MovementTransform().SetLocalPosition(value);
}

void PatternMovement::RideSpline(float ratio) const {
    Engine::SceneObject& rider = MovementTransform();
    // Reversal mirrors the ratio before the curve, while GetValue swaps the ends and leaves the
    // curve as it is. With a squaring curve, a reversed ratio of 0.25 gives 0.5625 here, but
    // 0.9375 of the way there.
    const float t = m_curve.Evaluate(m_internalReversed ? 1 - ratio : ratio);
    rider.SetLocalPosition(GetSplinePoint(t));
    if (!m_orientateToSplineDirection) return;

    // The points are used as local positions, so the way ahead lies in the parent's space too.
    const Vec3 tangent = m_spline->GetTangent(t);
    // Cutting the matrix to 3x3 drops the parent's translation, which must not shift a direction.
    const Vec3 ahead = rider.Parent() ? glm::mat3(rider.Parent()->WorldMatrix()) * tangent : tangent;
    rider.SetRotation(Engine::LookRotation(ahead, AxisOf(rider, m_rotationDirectionVector)));
}

void PatternMovement::EndPass(float overshoot) {
    if (m_currentLoops == 0) {
        // Cleared before the callback, which in a pattern of one movement starts this same one
        // again; clearing it afterwards would stop that new run.
        m_active = false;
        Engine::CallOnce(m_callback, overshoot);
        return;
    }
    // A count of 2 gives three passes in all, while a negative one is left as it is.
    if (m_currentLoops > 0) --m_currentLoops;
    m_timer = m_initialTime + overshoot;
    if (m_pingpong) m_internalReversed = !m_internalReversed;
}

}  // namespace TQGameplay
