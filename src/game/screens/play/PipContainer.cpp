/*
 * Shows the progress through a world as a row of pips. The row is built once, painted from the
 * current level, and then filled one pip at a time on each PipNotification. m_pipIndex links the
 * two ways of painting: PaintAll sets it afresh and a win moves it on.
 */
#include "game/screens/play/PipContainer.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "game/stage/GameplayEvents.h"
#include "game/stage/levels/LevelManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GameplaySettings.h"

namespace Trackmire {

REGISTER_COMPONENT(PipContainer);

void PipContainer::Describe(Engine::Fields<PipContainer>& fields) {
    fields.Field("pipModel", &PipContainer::m_pipModel);
}

void PipContainer::OnCreated() {
    m_pips.resize(static_cast<size_t>(LevelManager::Instance().GetCurrentWorldLevelCount()));
    for (auto& pip : m_pips) pip = &m_pipModel.InstantiateAs<TQCore::UI::UIAnimator>(&Object());
    PaintAll();
    GameplayEvents::Get().PipNotification.Add(this, &PipContainer::GameplayEvents_LevelComplete);
    GameplayEvents::Get().ResetLevelEvent.Add(this, &PipContainer::GameplayEvents_LevelFailedEvent);
}

void PipContainer::GameplayEvents_LevelComplete() {
    // There are no pips when the screen opened before the level catalogue had come.
    if (m_pipIndex >= m_pips.size()) return;
    Paint(m_pipIndex, true);
    if (!IsBoss(m_pipIndex)) Tarvok::PlayOneShotSFX(TQAudio::Sounds().Draw);
    ++m_pipIndex;
}

void PipContainer::GameplayEvents_LevelFailedEvent() {
    // When a loss costs just the stage, the pips already won stay valid and nothing is repainted.
    if (Settings::Gameplay()->onLoseResetWorld) PaintAll();
}

void PipContainer::PaintAll() {
    // At Level() 2, pips 0 and 1 are painted full, and pip 2 is the next to fill.
    m_pipIndex = static_cast<size_t>(LevelManager::Instance().Level());
    for (size_t index = 0; index < m_pips.size(); ++index) Paint(index, index < m_pipIndex);
}

void PipContainer::Paint(size_t index, bool won) {
    // With five pips, index 4 is the boss and uses the boss animations.
    const char* full = IsBoss(index) ? ANIM_BOSSFILL : ANIM_FILL;
    const char* empty = IsBoss(index) ? ANIM_BOSSEMPTY : ANIM_EMPY;
    m_pips[index]->PlayAnimation(won ? full : empty);
}

}  // namespace Trackmire
