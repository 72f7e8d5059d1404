#pragma once

#include "engine/Engine.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace TQCore::UI {
class UIAnimator;
}

namespace Trackmire {

/// What the stage-won and the world-won panel share: the gem reward and its claim button.
class WinPanel : public Engine::Component {
public:
    /// From the award to the end of the panel, in seconds.
    static constexpr float WAIT_TIME = 1;
    static constexpr auto ANIM_YOUWIN = "YouWin";
    static constexpr auto ANIM_YOUWININTRO = "YouWinIntro";

    static void Describe(Engine::Fields<WinPanel>& fields);

protected:
    /// Gems are on, and are not awarded without a press.
    static bool WaitsForClaim();

    void ShowAmount(int gems);
    void ShowClaimButton(bool show);
    /// Adds the gems, with their effect and sound.
    void Award(int gems);

    Engine::Handle<TQCore::UI::UIAnimator> m_animator;
    Engine::Handle<Engine::SceneObject> m_gemsEffect;
    Engine::Handle<Engine::Button> m_claim;
    Engine::Action m_callback;

private:
    Engine::Handle<Engine::Text> m_gemsWon;
};

}  // namespace Trackmire
