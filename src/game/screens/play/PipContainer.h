#pragma once

#include <vector>

#include "engine/Engine.h"

namespace TQCore::UI {
class UIAnimator;
}

namespace Trackmire {

/// One pip for each stage of the world, the last for the boss, filled as the stages are won.
class PipContainer final : public Engine::Component {
public:
    static constexpr auto ANIM_EMPY = "Empy";
    static constexpr auto ANIM_FILL = "Fill";
    static constexpr auto ANIM_BOSSEMPTY = "BossEmpty";
    static constexpr auto ANIM_BOSSFILL = "BossFill";

    static void Describe(Engine::Fields<PipContainer>& fields);

private:
    void OnCreated() override;
    /// Heard when the camera sets off for the next stage.
    void GameplayEvents_LevelComplete();
    /// Heard on every reset.
    void GameplayEvents_LevelFailedEvent();
    void PaintAll();
    void Paint(size_t index, bool won);
    bool IsBoss(size_t index) const { return index + 1 == m_pips.size(); }

    Engine::Template m_pipModel;
    std::vector<Engine::Handle<TQCore::UI::UIAnimator>> m_pips;
    /// The first stage that does not show as won.
    size_t m_pipIndex = 0;
};

}  // namespace Trackmire
