#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/AnimatorDriver.h"

namespace Trackmire {

/// Plays listed states on several layers of an animator at once, and reports once when each has finished.
class AnimatorHelper final : public TQCore::UI::AnimatorDriver {
public:
    using AnimationHelperState = TQCore::UI::AnimState;

    static void Describe(Engine::Fields<AnimatorHelper>& fields);

    /// Replaces the layer's pending callback. Never calls back when the state is not listed, or the animator or the
    /// object is off. `startTime` and `crossFade` are normalised.
    void Play(std::string_view animationName, Engine::Action onFinished = {}, float startTime = 0,
              bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Stops following the layer and runs its callback.
    void AnimationFinished(int layer);

    void SetStates(const std::vector<std::string>& allStates);
    const std::vector<AnimationHelperState>& AnimStates() const { return GetAnimationList(); }
    /// Empty when the layer has no active state.
    std::string GetCurrentStateName(int layer) const;
    float GetCurrentStateNormalisedTime(int layer) const;

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetTrigger(const std::string& key);

private:
    struct LayerData : TQCore::UI::AnimTrack {
        float startTime = 0;
    };

    void OnEnabled() override;
    void Update() override;
    void PlayOnBaseLayer(const std::string& animationName) { Play(animationName); }
    void Follow(int layer);

    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;
};

}  // namespace Trackmire
