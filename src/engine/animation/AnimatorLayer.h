#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorState.h"

namespace Engine {

/// One state machine of an animator, with one state playing at a time.
class AnimatorLayer {
public:
    using States = Platform::OrderedMap<std::string, AnimatorState>;

    static void Describe(Fields<AnimatorLayer>& fields);

    /// Throws AssetError for an unknown state.
    void Enter(std::string_view state, float normalizedTime, float fadeSeconds);
    /// Back to the start state, or to none.
    void Rewind();
    void Advance(SceneObject& owner, float seconds, Animator::Parameters& parameters);
    /// Poses a state that was entered after the frame's animation.
    void PoseIfNew(SceneObject& owner);
    AnimatorStateInfo Info() const;

    States states;
    std::string start;

private:
    enum class Tracks { Smooth, Switches };

    struct Binding {
        const AnimationClip::Track* track;
        Handle<SceneObject> object;
        Vec4 rest;
        Vec4 fadeFrom;
        std::optional<Vec4> lastSet;
    };

    struct RestValue {
        Handle<SceneObject> object;
        Vec4 value;
    };

    void TakeTransition(Animator::Parameters& parameters);
    void Bind(SceneObject& owner);
    Vec4 RestOf(SceneObject& object, Vec4 present);
    void Pose(SceneObject& owner, Tracks tracks);
    void CallEvents(SceneObject& owner, double from, bool inclusive);
    float ClipTime() const;

    std::string m_name;
    const AnimatorState* m_state = nullptr;
    double m_time = 0;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    bool m_advanced = false;
    int m_visit = 0;  // tells when a call out of the layer has changed its state
    std::optional<std::vector<Binding>> m_bindings;
    std::vector<RestValue> m_restValues;
};

}  // namespace Engine
