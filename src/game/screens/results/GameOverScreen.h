#pragma once

#include "game/screens/stack/ScreenManager.h"

namespace TQAds::Ads {
enum class VideoResult;
}

namespace Trackmire {

/// Follows a loss: the hit message, perhaps a last chance to replay the stage for a video, and then a new gameplay
/// screen. Of a watched video, a refusal and the end of the count-down, the first decides.
class GameOverScreen final : public UI::Screen {
public:
    static constexpr auto ANIM_YOUWEREHIT = "YouWereHit";
    /// One second long, and slowed down to the time that the settings give.
    static constexpr auto ANIM_COUNTDOWN = "Countdown";

    static void Describe(Engine::Fields<GameOverScreen>& fields);

    void OnOneLastChancePressed();
    void OnNotThanksPressed() { OnLose(); }

private:
    void OnCreated() override;
    void AfterYouWereHitAnim();
    void AfterGameOverAnim();
    void HandleVideoResult(TQAds::Ads::VideoResult result);
    void OnLose();
    void AfterUnlockingGems();
    static void PlayAgain(bool wholeWorld);

    Engine::Handle<Engine::SceneObject> m_youWereHit;
    Engine::Handle<TQCore::UI::UIAnimator> m_youWereHitAnim;
    Engine::Handle<Engine::SceneObject> m_oneLastChance;
    Engine::Handle<TQCore::UI::UIAnimator> m_OLCTimer;
    bool m_videoPending = false;
    bool m_decided = false;
};

}  // namespace Trackmire
