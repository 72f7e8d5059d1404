/*
 * Follows one playing state per animator layer and runs that layer's callback when the state ends.
 * Play stores the state as incoming and lists the layer, Update follows the listed layers each
 * frame, and AnimationFinished takes a layer off the list. The layer's data stays in the map after
 * that, so the state can still be named or restarted when the object is enabled again.
 */
#include "game/utilities/AnimatorHelper.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace Trackmire {

REGISTER_COMPONENT(AnimatorHelper);

void AnimatorHelper::Describe(Engine::Fields<AnimatorHelper>& fields) {
    fields.Inherit<AnimatorDriver>()
        .Operation("Play", &AnimatorHelper::PlayOnBaseLayer)
        .Operation("AnimationFinished", &AnimatorHelper::AnimationFinished)
        .Operation("SetTrigger", &AnimatorHelper::SetTrigger);
}

void AnimatorHelper::Play(std::string_view animationName, Engine::Action onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    const AnimationHelperState* state = FindPlayable(animationName, checkIsPlayingFirst, layer);
    if (!state) return;
    // The whole record is replaced, so an older callback on this layer is dropped without being
    // run.
    m_animatorLayerDatas[layer] = {{.incoming = *state, .finishedCallback = std::move(onFinished)}, startTime};
    // A layer is listed once at most, or Update would follow it twice in a frame.
    if (std::ranges::count(m_activeKeys, layer) == 0) m_activeKeys.push_back(layer);
    StartState(*state, startTime, crossFade, layer);
}

void AnimatorHelper::AnimationFinished(int layer) {
    // The layer leaves the list before its callback runs, so a callback that plays a new state on
    // the same layer has it listed again. For a layer that is not listed nothing is erased, and
    // the lookup, which throws on an unknown layer, is not reached.
    if (std::erase(m_activeKeys, layer) > 0) Engine::CallOnce(m_animatorLayerDatas.at(layer).finishedCallback);
}

void AnimatorHelper::SetStates(const std::vector<std::string>& allStates) {
    m_animStates.clear();
    for (const std::string& name : allStates) m_animStates.push_back({name});
}

std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    const auto data = m_animatorLayerDatas.find(layer);
    return data != m_animatorLayerDatas.end() && data->second.active ? data->second.active->animationName : "";
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    return m_animator->CurrentState(layer).normalizedTime;
}

void AnimatorHelper::SetBool(const std::string& key, bool value) {
    if (m_animator) m_animator->SetBool(key, value);
}

void AnimatorHelper::SetInt(const std::string& key, int value) {
    if (m_animator) m_animator->SetInt(key, value);
}

void AnimatorHelper::SetFloat(const std::string& key, float value) {
    if (m_animator) m_animator->SetFloat(key, value);
}

void AnimatorHelper::SetTrigger(const std::string& key) {
    if (m_animator) m_animator->SetTrigger(key);
}

void AnimatorHelper::OnEnabled() {
    AnimatorDriver::OnEnabled();
    if (!m_animator || !m_continueAnimationOnEnable) return;
    for (const auto& [layer, data] : m_animatorLayerDatas) {
        // The state that was active comes first; one that was still incoming is used only when
        // there is none. It resumes at the stored clip time, without a cross-fade.
        if (const auto& state = data.active ? data.active : data.incoming) StartState(*state, data.clipTime, 0, layer);
    }
}

// The loop is bounded by both the starting count and the present one: finished layers shorten the
// list, and layers added by a callback cannot prolong the pass.
void AnimatorHelper::Update() {
    // A layer that finishes leaves the list, so the one after it waits for the next frame.
    for (size_t i = 0, count = m_activeKeys.size(); m_animator && i < std::min(count, m_activeKeys.size()); ++i) {
        Follow(m_activeKeys[i]);
    }
}

void AnimatorHelper::Follow(int layer) {
    LayerData& data = m_animatorLayerDatas.at(layer);
    if (AwaitIncoming(data, layer)) {
        // The incoming state has just been taken up, so its clock begins at the time Play was
        // given.
        if (!data.incoming) data.clipTime = data.startTime;
    } else if (CheckFinished(data, layer)) {
        // The callback may call Play and overwrite this layer's data, so nothing here reads the
        // data afterwards.
        AnimationFinished(layer);
    } else {
        FollowTransition(data, layer);
    }
}

}  // namespace Trackmire
