/*
 * Runs the win panel at the end of a world. Without gems it just plays an animation and goes on.
 * With gems it shows the amount, decides whether a video may multiply it, and keeps the caller's
 * callback until ClaimReward has paid. m_rewardClaimed holds the payment to one, whichever button
 * or ad result asks for it.
 */
#include "game/screens/results/LevelComplete.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BucketGameplay.h"
#include "services/localisation/LocalisationKeys.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/AdSettings.h"
#include "settings/blocks/game/GemSettings.h"

namespace Trackmire {

using Engine::After;
using Engine::Bind;
using Engine::WaitForSeconds;

REGISTER_COMPONENT(LevelComplete);

void LevelComplete::Describe(Engine::Fields<LevelComplete>& fields) {
    fields.Inherit<WinPanel>()
        .Field("claimText", &LevelComplete::m_claimText)
        .Field("videoIcon", &LevelComplete::m_videoIcon)
        .Field("noThanks", &LevelComplete::m_noThanks)
        .Operation("OnVideoPressed", &LevelComplete::OnVideoPressed)
        .Operation("OnClaimPressed", &LevelComplete::OnClaimPressed);
}

void LevelComplete::PlayLevelCompleteAnimation(Engine::Action callback) {
    const auto settings = Settings::Gems();
    if (WaitsForClaim()) Tarvok::IncreaseRewardAdOfferedCount();
    ShowClaimButton(WaitsForClaim());
    // No reward has to be claimed here, so the callback hangs directly on the animation and
    // m_callback stays unused.
    if (!settings->gemsEnabled) {
        m_animator->PlayAnimation(ANIM_YOUWIN, std::move(callback));
        return;
    }

    // Stored before the intro starts, because an automatic claim at its end leads to this
    // callback.
    m_callback = std::move(callback);
    ShowAmount(settings->levelCompleteGems);
    if (CountWorldTowardsOffer()) {
        OfferVideo();
    } else {
        m_claimText->SetText(Tarvok::GetLocalisedText(LocalisationKeys::Gems_Claim));
        m_videoIcon->Object().SetActive(false);
    }
    m_claim->SetInteractable(true);

    Engine::Action afterIntro;
    // Has to come after the offer is decided: with a video on offer, an automatic claim would take
    // the choice from the player.
    if (settings->autoAwardGems && !m_videoOffered) afterIntro = Bind(this, &LevelComplete::OnClaimPressed);
    m_animator->PlayAnimation(Settings::Ads()->rectangularBannersEnabled ? ANIM_YOUWININTROSQUEEZE : ANIM_YOUWININTRO,
                              std::move(afterIntro));
}

bool LevelComplete::CountWorldTowardsOffer() {
    const auto settings = Settings::Gems();
    // The count is kept between worlds and includes this one. With a levelsBeforeGemMultiplier of
    // 3, it goes to 1, then 2, and the third world is due and stores 0.
    const int worlds = Tarvok::GetInt(BucketGameplay::LEVELS_WITHOUT_GEM_MULTIPLIER, 0) + 1;
    const bool due = settings->gemRewardAdEnabled && worlds >= settings->levelsBeforeGemMultiplier;
    // While gemRewardAdEnabled is off the count keeps growing, so an offer can be due at the first
    // world after it is switched on.
    Tarvok::SetInt(BucketGameplay::LEVELS_WITHOUT_GEM_MULTIPLIER, due ? 0 : worlds);
    return due;
}

void LevelComplete::OfferVideo() {
    m_videoOffered = true;
    ShowClaimButton(true);
    Tarvok::IncreaseRewardAdOfferedCount();
    m_claimText->SetText(Tarvok::GetLocalisedText(LocalisationKeys::Gems_Claim) + " x" +
                         std::to_string(VIDEO_MULTIPLIER));
    // Milliseconds to seconds with the fraction kept: 1500 shows the refusal after 1.5 seconds.
    const float delay = static_cast<float>(Settings::Gems()->timeBeforeGemNoThanks) / 1000;
    StartRoutine(After(WaitForSeconds(delay), [this] { m_noThanks->Object().SetActive(true); }));
}

void LevelComplete::OnVideoPressed() {
    // The same button serves both cases; without an offer it pays the plain amount and no ad is
    // shown.
    if (!m_videoOffered) return ClaimReward(1);
    if (m_rewardClaimed) return;
    // Hidden while the ad is open, so that a second press cannot request another. ReopenOffer
    // brings it back if the ad fails to pay.
    ShowClaimButton(false);
    Tarvok::ShowRewardAd(AD_LOCATION, Bind(this, [this] { ClaimReward(VIDEO_MULTIPLIER); }),
                         Bind(this, &LevelComplete::ReopenOffer));
}

void LevelComplete::ReopenOffer() {
    // Shown at once, even if the delay set in OfferVideo has not yet passed, so the player can
    // still leave without a video.
    m_noThanks->Object().SetActive(true);
    ShowClaimButton(true);
    m_claim->SetInteractable(true);
}

void LevelComplete::ClaimReward(int multiplier) {
    // A late ad reward or a second press ends here, before any gems are given.
    if (std::exchange(m_rewardClaimed, true)) return;
    const int gems = Engine::TruncateToInt(static_cast<double>(multiplier) * Settings::Gems()->levelCompleteGems);
    m_claim->SetInteractable(false);
    Award(gems);
    ShowAmount(gems);
    // The caller moves on after this pause, which leaves the awarded amount on show for a moment.
    StartRoutine(After(WaitForSeconds(WAIT_TIME), [this] { Engine::CallOnce(m_callback); }));
}

}  // namespace Trackmire
