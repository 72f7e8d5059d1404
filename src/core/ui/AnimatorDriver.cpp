/*
 * Plays an animator's listed states by name and tracks a layer through an `AnimTrack`.
 * `FindPlayable` checks that a state can be played, and `StartState` hands it to the animator.
 * After that the layer is followed frame by frame: `AwaitIncoming` comes first, and
 * `CheckFinished` and `FollowTransition` wait until it returns false. Those two compare names to
 * tell whether the animator is still in the track's active state.
 */
#include "core/ui/AnimatorDriver.h"

#include "engine/animation/Animator.h"

namespace TQCore::UI {
namespace {

void Activate(AnimTrack& track, const AnimState& state) {
    // The track keeps its own copy, so later changes to the driver's list do not reach it.
    track.active = state;
    track.started = true;
    track.finished = false;
}

bool IsActive(const AnimTrack& track, const Engine::AnimatorStateInfo& state) {
    return track.active && state.IsName(track.active->animationName);
}

}  // namespace

int AnimState::GetAnimNameHash() const {
    return Engine::Animator::StringToHash(animationName);
}

void ReadField(const Platform::Json& json, AnimState& value, const Engine::FieldContext& context) {
    // A bare string sets the name alone; both flags keep the values they had.
    if (json.Is<std::string>()) return Engine::ReadField(json, value.animationName, context);
    Engine::Fields<AnimState>()
        .Field("animationName", &AnimState::animationName)
        .Field("isPositionRelative", &AnimState::isPositionRelative)
        .Field("overrideFirstPosition", &AnimState::overrideFirstPosition)
        .Read(&value, json, context);
}

void AnimatorDriver::Describe(Engine::Fields<AnimatorDriver>& fields) {
    fields.Field("animStates", &AnimatorDriver::m_animStates)
        .Field("animator", &AnimatorDriver::m_animator)
        .Field("continueAnimationOnEnable", &AnimatorDriver::m_continueAnimationOnEnable)
        .Field("turnOnAnimatorOnEnable", &AnimatorDriver::m_turnOnAnimatorOnEnable)
        .Operation("SetAnimatorSpeed", &AnimatorDriver::SetAnimatorSpeed)
        .Operation("StopAnimator", &AnimatorDriver::StopAnimator);
}

const AnimState* AnimatorDriver::GetAnimStateFromAnimationName(std::string_view name) const {
    const auto state = std::ranges::find(m_animStates, name, &AnimState::animationName);
    // The first match wins. The pointer goes into `m_animStates`, so it is valid only until that
    // list is reallocated.
    return state == m_animStates.end() ? nullptr : &*state;
}

const AnimState* AnimatorDriver::GetAnimStateFromAnimationNameHash(int hash) const {
    const auto state = std::ranges::find(m_animStates, hash, &AnimState::GetAnimNameHash);
    return state == m_animStates.end() ? nullptr : &*state;
}

void AnimatorDriver::ChangeAnimaState(int index, std::string name) {
    // `at` throws for an index out of range; -1 becomes a huge `size_t` and throws as well.
    m_animStates.at(static_cast<size_t>(index)).animationName = std::move(name);
}

void AnimatorDriver::SetAnimator(Engine::Animator* animator) {
    m_animator = animator;
}

void AnimatorDriver::SetAnimatorSpeed(float speed) {
    m_animator->SetSpeed(speed);
}

void AnimatorDriver::StopAnimator() {
    if (m_animator) m_animator->SetEnabled(false);
}

void AnimatorDriver::OnCreated() {
    if (!m_animator) m_animator = Object().GetComponent<Engine::Animator>();
}

void AnimatorDriver::OnEnabled() {
    // With the option off, this switches the animator off rather than leaving it as it was.
    if (m_animator) m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
}

void AnimatorDriver::OnDisabled() {
    StopAnimator();
}

const AnimState* AnimatorDriver::FindPlayable(std::string_view name, bool checkIsPlayingFirst, int layer) const {
    if (!m_animator || !m_animator->IsEnabled() || !Object().IsActiveInHierarchy()) return nullptr;
    if (checkIsPlayingFirst && m_animator->CurrentState(layer).IsName(name)) return nullptr;
    // Both the animator's layer and the driver's list must know the name.
    return m_animator->HasState(name, layer) ? GetAnimStateFromAnimationName(name) : nullptr;
}

void AnimatorDriver::StartState(const AnimState& state, float startTime, float crossFade, int layer) {
    // A cross-fade ignores `startTime`.
    if (crossFade > 0) return m_animator->CrossFade(state.animationName, crossFade, layer);
    m_animator->Play(state.animationName, layer, startTime);
}

bool AnimatorDriver::AwaitIncoming(AnimTrack& track, int layer) const {
    const auto current = m_animator->CurrentState(layer);
    track.clipTime = current.normalizedTime;
    if (!track.incoming) return false;
    if (current.IsName(track.incoming->animationName)) Activate(track, *std::exchange(track.incoming, std::nullopt));
    // True even in the frame that activated the state, so `CheckFinished` first looks at it on a
    // later call.
    return true;
}

bool AnimatorDriver::CheckFinished(AnimTrack& track, int layer) const {
    if (track.finished) return false;
    const auto current = m_animator->CurrentState(layer);
    // A clip without length, a normalised time of 1 or more, or a move to another state ends it.
    // `finished` then stays set until `Activate` clears it, so the end is reported once.
    track.finished = current.length <= 0 || current.normalizedTime >= 1 || !IsActive(track, current);
    return track.finished;
}

void AnimatorDriver::FollowTransition(AnimTrack& track, int layer) const {
    const auto current = m_animator->CurrentState(layer);
    if (IsActive(track, current)) return;
    // A state that is not listed leaves the track as it was.
    if (const AnimState* listed = GetAnimStateFromAnimationName(current.name)) Activate(track, *listed);
}

}  // namespace TQCore::UI
