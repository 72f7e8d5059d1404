#pragma once

#include "game/screens/results/WinPanel.h"

namespace Trackmire {

/// The panel after an ordinary stage.
class StageComplete final : public WinPanel {
public:
    static constexpr auto ANIM_EMPTY = "Empty";
    static constexpr auto ANIM_YOUWINOUTRONOGEMS = "YouWinOutroNoGems";

    static void Describe(Engine::Fields<StageComplete>& fields);

    /// `callback` runs when the panel is done, and is expected to hide it.
    void PlayStageWinAnimation(Engine::Action callback);
    void OnClaimPressed();
    /// Goes on without the gems.
    void OnContinuePressed();

private:
    void OnFirstFrame() override { ShowClaimButton(WaitsForClaim()); }
    Engine::Routine FinishAfterAward();
};

}  // namespace Trackmire
