#pragma once

#include <functional>

#include "gameplay_kit_extras/splines/DirectionVector.h"
#include "gameplay_kit_extras/splines/Spline.h"

namespace TQGameplay {

/// One timed movement of an object: a turn, a scaling, a move, a ride along a spline, or only a wait.
class PatternMovement final : public Engine::Component {
public:
    enum class TYPE { DELAY, ROTATION, SCALE, POSITION, SPLINE };
    friend constexpr auto EnumNames(TYPE) { return std::array{"DELAY", "ROTATION", "SCALE", "POSITION", "SPLINE"}; }

    using Vec3 = Engine::Vec3;
    /// Hears of the end, with the time by which the last frame ran past it.
    using Callback = std::function<void(float)>;

    static void Describe(Engine::Fields<PatternMovement>& fields);

    void Play(Callback callback, float timeOffset, float speedMultiplier);
    void PlayBackwards(Callback callback, float timeOffset, float speedMultiplier);
    /// With `reset` the object also goes back to the start.
    void Stop(bool reset);
    /// There is no resuming: a later Play starts over.
    void Pause() { m_active = false; }
    /// For a start whose offset holds this frame's time already, so that it is not counted twice.
    void SkipThisFrame() { m_skippedFrame = Engine::Time::FrameCount(); }

    void GrabRotationInitial() { m_initial = MovementTransform().LocalEulerAngles(); }
    void GrabRotationEnd() { m_end = MovementTransform().LocalEulerAngles(); }
    void GrabScaleInitial() { m_initial = MovementTransform().LocalScale(); }
    void GrabScaleEnd() { m_end = MovementTransform().LocalScale(); }
    void SetPositionInitial(Vec3 pos) { m_initial = pos; }
    void SetPositionEnd(Vec3 pos) { m_end = pos; }
    void ApplyOffset(Vec3 offset);
    /// Repetitions after the first pass; a negative count never ends.
    void SetLoops(int loops) { m_loops = loops; }
    void SetMovementTarget(Engine::Handle<Engine::SceneObject> trans) { m_MovementTransform = std::move(trans); }
    void SetEditorValues(Engine::Color colour) { m_directionColour = colour; }
    void SetRotationDirectionVector(DirectionVector direction) { m_rotationDirectionVector = direction; }
    void SetOrientate(bool orientate) { m_orientateToSplineDirection = orientate; }

    int Loops() const { return m_loops; }
    TYPE PatternType() const { return m_type; }
    TYPE GetPatternType() const { return m_type; }
    bool PlayAtStart() const { return m_playAtStart; }
    float Duration() const { return m_duration; }
    Vec3 Initial() const { return m_initial; }
    Vec3 GetStart() const { return m_initial; }
    Vec3 End() const { return m_end; }
    Vec3 GetEnd() const { return m_end; }
    /// The driven object: this component's own, unless another is set.
    Engine::SceneObject& MovementTransform() const { return m_MovementTransform ? *m_MovementTransform : Object(); }
    DirectionVector RotationDirectionVector() const { return m_rotationDirectionVector; }
    bool Orientate() const { return m_orientateToSplineDirection; }
    Vec3 GetSplinePoint(float t) const { return m_spline->GetPoint(t); }
    Vec3 GetSplineDirection(float t) const { return Engine::Normalized(m_spline->GetVelocity(t)); }
    int GetSplineCount() const { return m_spline->CurveCount(); }
    Engine::Color GetSplineDirectionColour() const { return m_directionColour; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() override;

    void Rewind();
    float PassRatio() const;
    Vec3 GetValue(float ratio) const;
    void SetValue(Vec3 value) const;
    void RideSpline(float ratio) const;
    void EndPass(float overshoot);

    TYPE m_type = TYPE::DELAY;
    Vec3 m_initial{0};
    Vec3 m_end{1};
    bool m_pingpong = false;
    bool m_reversed = false;
    float m_duration = 0;
    int m_loops = 0;
    Engine::Curve m_curve = Engine::Curve::Linear();
    float m_initialTime = 0;
    float m_timeOffset = 0;
    bool m_playAtStart = false;
    Engine::Handle<Spline> m_spline;
    DirectionVector m_rotationDirectionVector = DirectionVector::UP;
    bool m_orientateToSplineDirection = false;
    Engine::Color m_directionColour{0, 1, 0, 1};

    float m_timer = 0;
    bool m_active = false;
    bool m_internalReversed = false;
    int m_currentLoops = 0;
    int m_skippedFrame = -1;
    Callback m_callback;
    float m_speedMultiplier = 0;
    Engine::Handle<Engine::SceneObject> m_MovementTransform;
};

}  // namespace TQGameplay
