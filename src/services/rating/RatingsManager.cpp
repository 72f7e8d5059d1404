/*
 * Shows the rating pop-up when the stored flag, the settings and the play statistics allow it,
 * then sets the flag that blocks later calls.
 */
#include "services/rating/RatingsManager.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "settings/Settings.h"
#include "settings/blocks/core/RatingsSettings.h"

namespace TQRating::Rating {
namespace {

using TQCore::Vodevudu;
using TQCore::SaveData::BucketRating;

bool IsTimeToAsk() {
    if (Vodevudu::Core()->GetBool(BucketRating::RATING_SHOWN, false)) return false;
    const auto rules = Settings::Ratings();
    const auto* stats = Vodevudu::Core()->GetUseStats();
    // Missing statistics mean not yet. With showAfterXGames at 5, the fifth play is enough.
    return rules->enabled && stats && !stats->GetHasBeenUpdated() &&
           stats->GetTotalNumberOfPlays() >= rules->showAfterXGames;
}

}  // namespace

void RatingsManager::TryShowRatingsPopUp() {
    // Without a template the flag stays unset, so a later call can still ask.
    if (!IsTimeToAsk() || !m_delegate || !m_delegate->GetRatingPopUp()) return;
    TQCore::UI::PopUpBase::ShowPopup(m_delegate->GetRatingPopUp());
    Vodevudu::Core()->SetBool(BucketRating::RATING_SHOWN, true);
}

}  // namespace TQRating::Rating
