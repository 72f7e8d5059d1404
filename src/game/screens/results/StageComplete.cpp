/*
 * Runs the panel down one of three paths. Without gems to give, the callback goes straight to the
 * win animation; with automatic award the intro gets the claim itself as its callback; otherwise
 * the intro plays and a button press decides. Claiming awards and finishes after a delay, while
 * continuing skips the award.
 */
#include "game/screens/results/StageComplete.h"

#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GemSettings.h"

namespace Trackmire {

REGISTER_COMPONENT(StageComplete);

void StageComplete::Describe(Engine::Fields<StageComplete>& fields) {
    fields.Inherit<WinPanel>()
        .Operation("OnClaimPressed", &StageComplete::OnClaimPressed)
        .Operation("OnContinuePressed", &StageComplete::OnContinuePressed);
}

void StageComplete::PlayStageWinAnimation(Engine::Action callback) {
    const auto settings = Settings::Gems();
    m_callback = std::move(callback);
    ShowAmount(settings->stageCompleteGems);
    m_claim->SetInteractable(true);
    ShowClaimButton(WaitsForClaim());

    if (!settings->gemsEnabled || settings->stageCompleteGems <= 0) {
        m_animator->PlayAnimation(ANIM_YOUWIN, m_callback);
    } else if (settings->autoAwardGems) {
        m_animator->PlayAnimation(ANIM_YOUWININTRO, Engine::Bind(this, &StageComplete::OnClaimPressed));
    } else {
        m_animator->PlayAnimation(ANIM_YOUWININTRO);
    }
}

void StageComplete::OnClaimPressed() {
    // Hidden before the award, so that the button cannot be pressed again during the wait that
    // follows.
    ShowClaimButton(false);
    Award(Settings::Gems()->stageCompleteGems);
    StartRoutine(FinishAfterAward());
}

Engine::Routine StageComplete::FinishAfterAward() {
    co_await Engine::WaitForSeconds(WAIT_TIME);
    m_animator->PlayAnimation(ANIM_EMPTY);
    m_gemsEffect->SetActive(false);
    // Comes last, with the effect already off, because the callback is expected to hide this
    // panel.
    Engine::CallOnce(m_callback);
}

void StageComplete::OnContinuePressed() {
    m_animator->PlayAnimation(ANIM_YOUWINOUTRONOGEMS, m_callback);
}

}  // namespace Trackmire
