/*
 * Starts a listed state on request, follows it until it finishes and then runs the callback.
 * PlayAnimation fills the track that the later frames read: Update waits for the incoming state,
 * then checks for the end, and LateUpdate corrects the position that the animator has written.
 */
#include "core/ui/UIAnimator.h"

#include "engine/animation/Animator.h"

namespace TQCore::UI {

REGISTER_COMPONENT(UIAnimator);

void UIAnimator::Describe(Engine::Fields<UIAnimator>& fields) {
    fields.Inherit<AnimatorDriver>()
        .Field("useFirstFrameHack", &UIAnimator::m_useFirstFrameHack)
        .Operation("PlayAnimation", &UIAnimator::Play)
        .Operation("AnimationFinished", &UIAnimator::AnimationFinished);
}

bool UIAnimator::PlayAnimation(std::string_view animationName, Engine::Action finished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    const AnimState* state = FindPlayable(animationName, checkIsPlayingFirst, layer);
    if (!state) return false;
    m_track.incoming = *state;
    m_track.finishedCallback = std::move(finished);
    m_track.clipTime = 0;
    m_track.started = false;
    // Taken before the state starts, since LateUpdate uses it as the origin of the movement.
    m_startPosition = Object().LocalPosition();
    m_layer = layer;
    StartState(*state, startTime, crossFade, layer);
    return true;
}

void UIAnimator::AnimationFinished() {
    Engine::CallOnce(m_track.finishedCallback);
}

void UIAnimator::AddState(std::string name) {
    if (!HasAnimationStateWithName(name)) m_animStates.push_back({std::move(name)});
}

std::string UIAnimator::GetCurrentAnim() const {
    return m_track.active ? m_track.active->animationName : "";
}

void UIAnimator::OnEnabled() {
    AnimatorDriver::OnEnabled();
    // Resumes at the clip time reached before the object was disabled, with no cross-fade.
    if (m_animator && m_track.active && m_continueAnimationOnEnable)
        StartState(*m_track.active, m_track.clipTime, 0, m_layer);
}

void UIAnimator::OnFirstFrame() {
    if (m_animator && m_useFirstFrameHack) m_animator->Advance(Engine::Time::FIXED_DELTA_TIME);
}

void UIAnimator::Update() {
    if (!m_animator || AwaitIncoming(m_track, m_layer)) return;
    if (CheckFinished(m_track, m_layer)) AnimationFinished();
    // The callback may run any code, even code that destroys the animator, so the handle is tested
    // again.
    if (m_animator) FollowTransition(m_track, m_layer);
}

void UIAnimator::LateUpdate() {
    const auto& state = m_track.incoming ? m_track.incoming : m_track.active;
    if (!state || !m_animator || !m_animator->IsEnabled()) return;
    const Engine::Vec3 animated = Object().LocalPosition();
    if (state->isPositionRelative) {
        // The clip's position counts as an offset: a start of (100, 0) and an animated (0, 20)
        // give (100, 20). A disabled animator writes no fresh position, and adding the start again
        // each frame would make the object drift, hence the early return.
        Object().SetLocalPosition(animated + m_startPosition);
    } else if (state->overrideFirstPosition) {
        // Blends from the start into the clip: from 100 towards 200 at clip time 0.25 gives 125.
        // Until the state has started the weight is 0, which holds the object in place.
        Object().SetLocalPosition(Engine::Lerp(m_startPosition, animated, m_track.started ? m_track.clipTime : 0));
    }
}

}  // namespace TQCore::UI
