#pragma once

#include "core/ui/AnimatorDriver.h"

namespace TQCore::UI {

/// Plays one listed state of a UI element at a time, and calls back when it has finished.
class UIAnimator : public AnimatorDriver {
public:
    using UIAnimState = AnimState;

    static void Describe(Engine::Fields<UIAnimator>& fields);

    /// Replaces any pending callback. Returns false, and never calls back, when the state is not listed or the animator
    /// or the object is off. `startTime` and `crossFade` are normalised.
    bool PlayAnimation(std::string_view animationName, Engine::Action finished = {}, float startTime = 0,
                       bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Runs and clears the pending callback.
    void AnimationFinished();

    void AddState(std::string name);
    /// Empty when no state is active.
    std::string GetCurrentAnim() const;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Play(std::string animationName) { PlayAnimation(animationName); }

    AnimTrack m_track;
    Engine::Vec3 m_startPosition{0};
    int m_layer = 0;
    bool m_useFirstFrameHack = false;
};

}  // namespace TQCore::UI
