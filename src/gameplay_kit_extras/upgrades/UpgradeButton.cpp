/*
 * Drives one upgrade's button from its creation through purchases by money or video. The first
 * frame counts the sighting and may turn the button into a video offer; a press then takes the
 * path that m_costType selects. Counters kept per upgrade type remember how often it was seen
 * affordable or unaffordable, and they steer the hint arrow and the video offer. Changes of
 * balance or level end in UpdateUI, which rereads the cost and redraws the button.
 */
#include "gameplay_kit_extras/upgrades/UpgradeButton.h"

#include "core/facade/Tarvok.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit/GameFlowEvents.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "gameplay_kit_extras/upgrades/UpgradeManager.h"

namespace TQGameplay {
namespace {

using Keys = BucketGameplaySubmodule;

constexpr std::string_view DEFAULT_COST_FORMAT = "#,##0";
// A hint target of this value switches off the reminder for repeated sightings. The arrow for an
// upgrade never yet bought with money still shows.
constexpr int NO_HINT = -1;

UpgradeManager& Upgrades() {
    return UpgradeManager::Instance();
}

/// The cap is tested again, as it may have been reached while the video ran.
void GrantVideoUpgrade(const std::string& type) {
    // The count is cleared even when the cap blocks the upgrade, so the next offer has to be
    // earned afresh.
    Tarvok::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, type);
    if (!Upgrades().IsAtLevelCap(type)) Upgrades().Upgrade(type, true);
}

}  // namespace

REGISTER_COMPONENT(UpgradeButton);

void UpgradeButton::Describe(Engine::Fields<UpgradeButton>& fields) {
    fields.Field("levelString", &UpgradeButton::m_levelString)
        .Field("level", &UpgradeButton::m_level)
        .Field("cost", &UpgradeButton::m_cost)
        .Field("name", &UpgradeButton::m_name)
        .Field("value", &UpgradeButton::m_value)
        .Field("button", &UpgradeButton::m_button)
        .Field("type", &UpgradeButton::m_type)
        .Field("FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow)
        .Field("uiAnimator", &UpgradeButton::m_uiAnimator)
        .Field("onPressVFX", &UpgradeButton::m_onPressVFX)
        .Field("costValueFormat", &UpgradeButton::m_costValueFormat)
        .Operation("OnPressed", &UpgradeButton::OnPressed)
        .Operation("OnReEnable", &UpgradeButton::OnReEnable)
        .Operation("PlayPressAnim", &UpgradeButton::PlayPressAnim);
}

void UpgradeButton::OnCreated() {
    // First, so that a button of an unknown upgrade never joins events that it could only break.
    m_name->SetText(Upgrades().GetName(m_type));
    SimpleBank::MoneyValueChanged().Add(this, &UpgradeButton::Bank_MoneyValueChanged);
    GameFlowEvents::Get().GameStarted.Add(this, &UpgradeButton::GameplayEvents_GameStarted);
}

void UpgradeButton::OnFirstFrame() {
    SetOrder();
    m_levelString = Upgrades().DisplayText(m_levelString);
    // CanAfford compares the balance with this cached cost, so it must be loaded before the
    // sighting is counted or a video considered.
    m_upgradeCost = Upgrades().GetCost(m_type);
    if (CanAfford()) Tarvok::IncrementAndSetInt(Keys::UPGRADE_AFFORD_COUNT, m_type);
    // This comes before UpdateUI, which leaves the look of a button with a video offer alone.
    if (!Upgrades().GetCostAdLocation(m_type).empty()) TrySetUpVideoReward();
    UpdateUI();
}

void UpgradeButton::GameplayEvents_GameStarted() {
    // Starting a game while a video offer stands unused clears the count, so the offer must build
    // up again, unless the upgrade's settings let it persist.
    if (m_costType == CostType::VIDEO && !Upgrades().GetAdPersists(m_type))
        Tarvok::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
}

void UpgradeButton::SetOrder() {
    // A negative order leaves the button at its place in the hierarchy.
    if (const int order = Upgrades().GetOrder(m_type); order >= 0) Object().SetSiblingIndex(order);
}

void UpgradeButton::TrySetUpVideoReward() {
    const int plays = TQCore::Vodevudu::Core()->GetUseStats()->GetNumberOfPlaysThisBoot();
    // Before enough games have been played this boot, the count is neither raised nor cleared.
    if (plays < Upgrades().GetGamesPlayedThisBootForVideoReward(m_type)) return;
    // An affordable sighting clears the count, so the target needs an unbroken run of unaffordable
    // ones.
    if (CanAfford()) return Tarvok::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
    const int count = Tarvok::IncrementAndSetInt(Keys::UPGRADE_UNAFFORD_COUNT, m_type);
    const int target = Upgrades().GetCantAffordVideoRewardTarget(m_type);
    // With a target of 3, a count of 3 brings the offer. A target of 0 offers at the first such
    // sighting, and a negative one never offers from here.
    if (target >= 0 && count >= target) TryOfferVideo();
}

void UpgradeButton::TryOfferVideo() {
    // CoinPurchase also comes here without having tested for an ad location, so the test is needed
    // again.
    if (IsAtLevelCap() || Upgrades().GetCostAdLocation(m_type).empty()) return;
    Play(ANIM_VIDEOREWARD);
    m_costType = CostType::VIDEO;
    // The button may be disabled for lack of money, which a video does not need.
    m_button->SetInteractable(true);
    Tarvok::IncreaseRewardAdOfferedCount();
}

void UpgradeButton::OnPressed() {
    if (IsAtLevelCap()) return m_button->SetInteractable(false);
    if (m_costType == CostType::VIDEO) return VideoPurchase();
    CoinPurchase();
}

void UpgradeButton::CoinPurchase() {
    // Nothing below may run unless the bank accepts the purchase, or the level would rise unpaid.
    if (!SimpleBank::Instance().Purchase(m_upgradeCost)) return m_button->SetInteractable(false);
    Tarvok::PlayOneShotSFX(TQAudio::Sounds().UpgradeButton);
    Tarvok::SetInt(Keys::UPGRADE_AFFORD_COUNT, 0, m_type);
    SpawnPressVFX();
    Upgrades().Upgrade(m_type, false);
    Tarvok::SetInt(Keys::UPGRADE_UNAFFORD_COUNT, 0, m_type);
    Tarvok::SetBool(Keys::UPGRADE_PURCHASED, true, m_type);
    UpdateUI();
    // UpdateUI has just loaded the next level's cost, so this asks whether the next upgrade is
    // affordable, not the one just bought.
    if (!CanAfford() && Upgrades().GetFreeUpgradeAfterUpgrading(m_type)) TryOfferVideo();
}

void UpgradeButton::VideoPurchase() {
    // The type is copied and the button held by handle, so the upgrade is granted even if the
    // button is destroyed during the video. Only the redraw depends on the button.
    const auto onSuccess = [button = Engine::Handle(this), type = m_type] {
        GrantVideoUpgrade(type);
        if (button) button->OnVideoSuccess();
    };
    Tarvok::ShowRewardAd(Upgrades().GetCostAdLocation(m_type), onSuccess, Engine::Bind(this, &UpgradeButton::AdFailed));
}

void UpgradeButton::OnVideoSuccess() {
    // The type must change back first, because UpdateUI stops early for a video offer and would
    // leave its look in place.
    m_costType = CostType::MONEY;
    UpdateUI();
    SpawnPressVFX();
}

void UpgradeButton::UpdateUI() {
    const UpgradeManager& upgrades = Upgrades();
    const int level = upgrades.GetLevel(m_type);
    m_upgradeCost = upgrades.GetCost(m_type);
    m_cost->SetText(
        upgrades.GetCostFormatted(m_type, level, m_costValueFormat.empty() ? DEFAULT_COST_FORMAT : m_costValueFormat));
    if (m_value) m_value->SetText(upgrades.GetValueFormatted(m_type));
    // The shown level is one above the stored one: a stored 0 reads "Level 1" with the default
    // text.
    if (m_level) m_level->SetText(Platform::FormatComposite(m_levelString, int64_t{level} + 1));
    // The arrow is updated ahead of the early returns, so that it is also hidden at the level cap.
    if (m_FTUEUpgradeArrow) UpdateHintArrow();

    if (IsAtLevelCap()) return SetMaxLevelVisual();
    // A standing video offer keeps its look and stays pressable whatever the balance does.
    if (m_costType == CostType::VIDEO) return;
    m_button->SetInteractable(CanAfford());
    SetToDefaultState();
}

void UpgradeButton::UpdateHintArrow() {
    if (IsAtLevelCap() || !CanAfford()) return m_FTUEUpgradeArrow->SetActive(false);
    const int target = Upgrades().GetAttemptsWhilstAvailableBeforeUpgradeHint(m_type);
    // With a target of 3, the hint is overdue once the upgrade has been seen affordable three
    // times since the last coin purchase, which resets the count.
    const bool overdue = target != NO_HINT && Tarvok::GetInt(Keys::UPGRADE_AFFORD_COUNT, 0, m_type) >= target;
    // Leaves the arrow as it was, neither showing nor hiding it.
    if (overdue && m_costType == CostType::VIDEO) return;
    m_FTUEUpgradeArrow->SetActive(overdue || !Tarvok::GetBool(Keys::UPGRADE_PURCHASED, false, m_type));
}

void UpgradeButton::SetToDefaultState() {
    if (IsAtLevelCap()) return Play(ANIM_MAX);
    Play(CanAfford() ? ANIM_DEFAULT : ANIM_DISABLED);
}

void UpgradeButton::SetMaxLevelVisual() {
    const std::string max = Tarvok::GetLocalisedText("UpgradeButtons.Max");
    if (m_level) m_level->SetText(max);
    m_cost->SetText(max);
    m_button->SetInteractable(false);
    Play(ANIM_MAX);
}

void UpgradeButton::PlayPressAnim() {
    // The resting state is chosen when the animation ends, not when it starts, as the press may
    // have changed the balance or the level.
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(ANIM_PRESS, Engine::Bind(this, &UpgradeButton::SetToDefaultState));
}

void UpgradeButton::Play(const char* state) {
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(state);
}

void UpgradeButton::SpawnPressVFX() {
    if (!m_onPressVFX) return;
    Engine::SceneObject& effect = m_onPressVFX.Instantiate(&Object());
    effect.SetActive(true);
    effect.Destroy(VFX_PRESS_SPAWN_TIME);
}

bool UpgradeButton::CanAfford() const {
    // Relies on the cached cost, so callers must refresh it after the level changes.
    return SimpleBank::Instance().CanAfford(m_upgradeCost);
}

bool UpgradeButton::IsAtLevelCap() const {
    return Upgrades().IsAtLevelCap(m_type);
}

}  // namespace TQGameplay
