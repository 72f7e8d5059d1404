/*
 * Provides the steps of the gem reward that the win panels combine in their own order.
 */
#include "game/screens/results/WinPanel.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/gems/GemManager.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GemSettings.h"

namespace Trackmire {

void WinPanel::Describe(Engine::Fields<WinPanel>& fields) {
    fields.Field("animator", &WinPanel::m_animator)
        .Field("gemsWon", &WinPanel::m_gemsWon)
        .Field("gemsEffect", &WinPanel::m_gemsEffect)
        .Field("claim", &WinPanel::m_claim);
}

bool WinPanel::WaitsForClaim() {
    const auto settings = Settings::Gems();
    // With gems off this is false whatever the award setting, so callers show no claim button.
    return settings->gemsEnabled && !settings->autoAwardGems;
}

void WinPanel::ShowAmount(int gems) {
    // Changes the label only: 25 reads "+25", and the balance stays as it is until Award.
    m_gemsWon->SetText("+" + std::to_string(gems));
}

void WinPanel::ShowClaimButton(bool show) {
    m_claim->Object().SetActive(show);
}

void WinPanel::Award(int gems) {
    m_gemsEffect->SetActive(true);
    GemManager::Instance().AddGems(gems);
    Tarvok::PlaySFX(TQAudio::Sounds().Gems);
}

}  // namespace Trackmire
