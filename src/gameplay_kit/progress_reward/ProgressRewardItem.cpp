/*
 * Animates the gauge of the next cosmetic from its saved percentage to the one earned by this
 * level, then saves it and tells the pop-up how it ended. Config picks the cosmetic and starts
 * Fill as a routine, which draws each frame through UpdateDisplay and hands over to FinishFill.
 * The cosmetic and the current progress are members because they must outlast the frames in
 * between. Nothing is saved until the fill is complete.
 */
#include "gameplay_kit/progress_reward/ProgressRewardItem.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/HapticsAccess.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/cosmetics/CosmeticManager.h"
#include "gameplay_kit/progress_reward/PopUpProgressReward.h"
#include "platform/data/CompositeFormat.h"
#include "settings/Settings.h"
#include "settings/blocks/game/ProgressRewardSettings.h"

namespace TQGameplay {
namespace {

constexpr float FULL = ProgressRewardManager::TARGET_PERCENT;
constexpr int BURST_PULSES = 15;
constexpr float BURST_INTERVAL = 0.1f;

ProgressRewardManager& Rewards() {
    return ProgressRewardManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(ProgressRewardItem);

void ProgressRewardItem::Describe(Engine::Fields<ProgressRewardItem>& fields) {
    fields.Field("displayImage", &ProgressRewardItem::m_displayImage)
        .Field("fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay)
        .Field("fillImageBar", &ProgressRewardItem::m_fillImageBar)
        .Field("progressDisplayText", &ProgressRewardItem::m_progressDisplayText)
        .Field("uiAnimator", &ProgressRewardItem::m_uiAnimator)
        .Field("percentageFormat", &ProgressRewardItem::m_percentageFormat);
}

bool ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward& progressRewardPopup) {
    m_levelForOverride = levelForOverride;
    m_progressRewardPopup = &progressRewardPopup;
    GetUnlockData();
    // Progress is 0 when there is no cosmetic, so inside this branch there is one. After the skip
    // the data must be fetched again, and that may find nothing, which is why the check for none
    // comes later.
    if (m_currentProgress >= FULL) {
        CosmeticManager::Instance().SkipItemWithClientID(m_cosmeticData->clientID);
        Rewards().UserSkippedReward(m_cosmeticData->clientID);
        GetUnlockData();
    }
    if (!m_cosmeticData) return false;

    m_displayImage->SetSprite(m_cosmeticData->displayImage);
    UpdateDisplay(m_currentProgress);
    StartRoutine(Fill());
    return true;
}

void ProgressRewardItem::GetUnlockData() {
    m_cosmeticData = CosmeticManager::Instance().GetNextUnlock(false);
    m_currentProgress = m_cosmeticData ? Rewards().GetRewardProgressFromClientID(m_cosmeticData->clientID) : 0;
}

void ProgressRewardItem::UpdateDisplay(float newPercentage) {
    // At 25 the text shows 25, the bar is filled to 0.25 and the cover to 0.75. The bar may be
    // left unset.
    m_progressDisplayText->SetText(Platform::FormatComposite(m_percentageFormat, Engine::RoundToInt(newPercentage)));
    if (m_fillImageBar) m_fillImageBar->SetFillAmount(newPercentage / FULL);
    m_fillImageDisplay->SetFillAmount(1 - newPercentage / FULL);
}

Engine::Routine ProgressRewardItem::Fill() {
    co_await Engine::WaitForSeconds(LERP_WAIT);
    ProgressRewardManager::SendItemFillStartedEvent();
    const float duration = static_cast<float>(Settings::ProgressReward()->fillLerpTime) / 1000;
    const float start = m_currentProgress;
    // Capped at full: from 80, an increase of 35 stops at 100 and the surplus 15 is dropped.
    const float target =
        std::min(start + static_cast<float>(Rewards().GetRewardIncreaseForLevel(m_levelForOverride)), FULL);
    // Unscaled time keeps the gauge moving even when the game's time scale is 0. A duration of 0
    // skips the loop, so there is no division by it and the gauge jumps straight to the target.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        UpdateDisplay(Engine::Lerp(start, target, elapsed / duration));
        co_await Engine::NextFrame();
    }
    // The last frame can run past the duration, so the exact target is set and drawn once more.
    m_currentProgress = target;
    UpdateDisplay(target);
    FinishFill();
}

void ProgressRewardItem::FinishFill() {
    const std::string& clientID = m_cosmeticData->clientID;
    // Saved first, because the unlock check below reads the stored value and listeners to the
    // event may do so too.
    Rewards().SetNewProgressForClientID(clientID, m_currentProgress);
    ProgressRewardManager::SendItemFillEndedEvent(clientID);
    // Must come before ProgressFlowComplete, whose endings award by this id.
    m_progressRewardPopup->SetUnlockID(clientID);

    if (Rewards().HasProgressedEnoughToUnlock(clientID)) {
        TQCore::Vodevudu::Haptics()->TriggerBurst(BURST_PULSES, BURST_INTERVAL, TQHaptics::Haptics::HapticType::MEDIUM);
        // An unlocked cosmetic reaches the pop-up through the animation's callback. A locked one
        // is reported at once, so the pop-up's closing delay runs alongside the animation.
        m_uiAnimator->PlayAnimation(UNLOCKED_ANIM,
                                    Engine::Bind(this, [this] { m_progressRewardPopup->ProgressFlowComplete(true); }));
    } else {
        m_progressRewardPopup->ProgressFlowComplete(false);
        m_uiAnimator->PlayAnimation(STILL_LOCKED_ANIM);
    }
}

}  // namespace TQGameplay
