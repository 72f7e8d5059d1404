#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scene/BaseBehaviour.h"

namespace Engine {
class Animator;
}

namespace TQCore::UI {

/// An animator state that a driver may play. A template lists it by name, or as a table of these fields.
struct AnimState {
    int GetAnimNameHash() const;

    std::string animationName;
    /// For `UIAnimator`: the animated position is an offset from where the element stood.
    bool isPositionRelative = false;
    /// For `UIAnimator`: the element starts where it stood and blends into the animated position.
    bool overrideFirstPosition = false;
};
void ReadField(const Platform::Json& json, AnimState& value, const Engine::FieldContext& context);

/// What a driver knows of one layer. A state is incoming until the animator has reached it, then active, then finished.
struct AnimTrack {
    std::optional<AnimState> incoming;
    std::optional<AnimState> active;
    Engine::Action finishedCallback;
    /// The normalised time of the layer's current state.
    float clipTime = 0;
    bool started = false;
    bool finished = true;
};

/// Base of the components that play an animator's states by name and report when they end. It holds the animator and
/// the listed states; a subclass keeps an `AnimTrack` for each layer that it follows.
class AnimatorDriver : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::Fields<AnimatorDriver>& fields);

    const std::vector<AnimState>& GetAnimationList() const { return m_animStates; }
    bool HasAnimationStateWithName(std::string_view name) const {
        return GetAnimStateFromAnimationName(name) != nullptr;
    }
    const AnimState* GetAnimStateFromAnimationName(std::string_view name) const;
    const AnimState* GetAnimStateFromAnimationNameHash(int hash) const;
    void ChangeAnimaState(int index, std::string name);

    Engine::Animator* GetAnimator() const { return m_animator.Get(); }
    void SetAnimator(Engine::Animator* animator);
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The listed state of that name, unless the animator or the object is off, or the state is already playing and
    /// `checkIsPlayingFirst` is set.
    const AnimState* FindPlayable(std::string_view name, bool checkIsPlayingFirst, int layer) const;
    void StartState(const AnimState& state, float startTime, float crossFade, int layer);

    /// The steps of following a layer for one frame. The first notes the clip time and makes the incoming state active
    /// once the animator is in it; it returns true when a state was incoming, and the others then wait.
    bool AwaitIncoming(AnimTrack& track, int layer) const;
    /// True in the one frame in which the active state ends or is left.
    bool CheckFinished(AnimTrack& track, int layer) const;
    /// Makes a listed state active when the animator's own graph has moved to it.
    void FollowTransition(AnimTrack& track, int layer) const;

    std::vector<AnimState> m_animStates;
    Engine::Handle<Engine::Animator> m_animator;
    bool m_continueAnimationOnEnable = true;

private:
    bool m_turnOnAnimatorOnEnable = true;
};

}  // namespace TQCore::UI
