/*
 * Ties the keys of the gameplay, gem, cosmetic, prize, progress, upgrade and video button blocks
 * to their fields. Each nested struct has an AddMappings of its own, so a key name belongs to one
 * level of the data and can recur at another. GameplaySettings is the one block that splits its
 * keys over two functions. A member pointer needs the full struct definition, which is why the
 * header of each block is included here.
 */
#include "backend/objects/AddMapping.h"
#include "settings/blocks/game/CosmeticSettings.h"
#include "settings/blocks/game/GameplaySettings.h"
#include "settings/blocks/game/GemSettings.h"
#include "settings/blocks/game/MervaneCosmeticSettings.h"
#include "settings/blocks/game/PrizeBoxSettings.h"
#include "settings/blocks/game/ProgressRewardSettings.h"
#include "settings/blocks/game/UpgradeSettings.h"
#include "settings/blocks/game/VideoRewardButtonSettings.h"

namespace TQGameSettings::GameSettings {

// Registers the three kit blocks first and then hands over to GameplayAddMappings for the rest.
// Both functions add to the same object, so a key used in one must not be used again in the other.
void GameSettings::GameplaySettings::AddMappings() {
    AddMapping("prizeBoxSettings", &GameplaySettings::prizeBoxSettings);
    AddMapping("cosmeticSettings", &GameplaySettings::cosmeticSettings);
    AddMapping("progressRewardSettings", &GameplaySettings::progressRewardSettings);
    // Without this call the keys for aiming, skipping, the last chance and the tutorial would not
    // be registered, and nothing would fail to compile.
    GameplayAddMappings();
}

void GameSettings::GameplaySettings::GameplayAddMappings() {
    AddMapping("timeUntilSkip", &GameplaySettings::timeUntilSkip);
    // The initial 11.25 degrees goes 32 times into a full turn; an angle that does not divide 360
    // leaves an uneven last step.
    AddMapping("snapAngle", &GameplaySettings::snapAngle);
    // At the initial 5, a drag across the whole screen turns by 5 * 100 = 500 degrees.
    AddMapping("dragSpeed", &GameplaySettings::dragSpeed);
    // At the initial 15 percent, a screen 1920 pixels high has its limit at 288 pixels.
    AddMapping("verticalSensitivityForTutorial", &GameplaySettings::verticalSensitivityForTutorial);
    AddMapping("onLoseResetWorld", &GameplaySettings::onLoseResetWorld);
    AddMapping("oneLastChanceActive", &GameplaySettings::oneLastChanceActive);
    // Stages count from 0, so the initial 1 leaves out the first stage of a world and starts the
    // offer at the second.
    AddMapping("oneLastChanceMinLevel", &GameplaySettings::oneLastChanceMinLevel);
    AddMapping("oneLastChanceOptIn", &GameplaySettings::oneLastChanceOptIn);
    AddMapping("repeatLastXLevels", &GameplaySettings::repeatLastXLevels);
    AddMapping("skipFailCount", &GameplaySettings::skipFailCount);
    AddMapping("skipEnabled", &GameplaySettings::skipEnabled);
    AddMapping("protectNoticeDelay", &GameplaySettings::protectNoticeDelay);
    // Key and field differ in case here: the key is spelt like the nested type. The string is the
    // part that has to match the settings data.
    AddMapping("FTUETriggers", &GameplaySettings::ftueTriggers);
    AddMapping("tipTriggers", &GameplaySettings::tipTriggers);
    AddMapping("oneLastChanceTimer", &GameplaySettings::oneLastChanceTimer);
    AddMapping("hapticsOnRotationSnap", &GameplaySettings::hapticsOnRotationSnap);
    AddMapping("stageCompleteStop", &GameplaySettings::stageCompleteStop);
    AddMapping("endOfStageDelay", &GameplaySettings::endOfStageDelay);
}

void GameSettings::GameplaySettings::FTUETriggers::AddMappings() {
    AddMapping("FTUE1", &FTUETriggers::FTUE1);
    AddMapping("FTUE2", &FTUETriggers::FTUE2);
    AddMapping("FTUE3", &FTUETriggers::FTUE3);
    AddMapping("FTUE4", &FTUETriggers::FTUE4);
}

void GameSettings::GameplaySettings::TipTriggers::AddMappings() {
    AddMapping("tipMultiEnemy", &TipTriggers::tipMultiEnemy);
    AddMapping("tipSelfShot", &TipTriggers::tipSelfShot);
}

// A default block has gemsEnabled false and both gem amounts at 0, although autoAwardGems and
// gemRewardAdEnabled start true. Switching gems on therefore needs the amounts as well.
void GameSettings::GemSettings::AddMappings() {
    AddMapping("gemsEnabled", &GemSettings::gemsEnabled);
    AddMapping("autoAwardGems", &GemSettings::autoAwardGems);
    AddMapping("stageCompleteGems", &GemSettings::stageCompleteGems);
    AddMapping("levelCompleteGems", &GemSettings::levelCompleteGems);
    AddMapping("levelsBeforeGemMultiplier", &GemSettings::levelsBeforeGemMultiplier);
    AddMapping("timeBeforeGemNoThanks", &GemSettings::timeBeforeGemNoThanks);
    AddMapping("gemRewardAdEnabled", &GemSettings::gemRewardAdEnabled);
}

void GameSettings::MervaneCosmeticSettings::AddMappings() {
    // The position in this list is the order of offering. Its entries have no order key, unlike
    // those of the kit's cosmeticOrder.
    AddMapping("cosmetics", &MervaneCosmeticSettings::cosmetics);
    AddMapping("gamesBetweenUnlocks", &MervaneCosmeticSettings::gamesBetweenUnlocks);
    AddMapping("timeBeforeMissOutShown", &MervaneCosmeticSettings::timeBeforeMissOutShown);
    AddMapping("useRewardAdForCosmetic", &MervaneCosmeticSettings::useRewardAdForCosmetic);
}

void GameSettings::MervaneCosmeticSettings::Cosmetic::AddMappings() {
    AddMapping("clientID", &Cosmetic::clientID);
    AddMapping("cost", &Cosmetic::cost);
}

void GameSettings::CosmeticSettings::AddMappings() {
    // Here the order comes from the entries themselves, compared by OrderableClientID::CompareTo,
    // so the list may arrive in any sequence.
    AddMapping("cosmeticOrder", &CosmeticSettings::cosmeticOrder);
    AddMapping("unlockEveryLevel", &CosmeticSettings::unlockEveryLevel);
}

void GameSettings::CosmeticSettings::OrderableClientID::AddMappings() {
    AddMapping("clientID", &OrderableClientID::clientID);
    // Starts at 0, so entries that leave it unset tie with each other and compare below those with
    // a positive order.
    AddMapping("order", &OrderableClientID::order);
}

void GameSettings::PrizeBoxSettings::AddMappings() {
    AddMapping("giveKeyEveryX", &PrizeBoxSettings::giveKeyEveryX);
    AddMapping("prizeOrder", &PrizeBoxSettings::prizeOrder);
    // Indexed by visit, with openings counted from 0: a list of 2, 0 puts the cosmetic in the
    // third opening of the first visit and in the first opening of the second.
    AddMapping("cosmeticUnlockOrder", &PrizeBoxSettings::cosmeticUnlockOrder);
    AddMapping("adLocation", &PrizeBoxSettings::adLocation);
    AddMapping("timeBeforeNoThanksAppears", &PrizeBoxSettings::timeBeforeNoThanksAppears);
    AddMapping("forceCosmeticAfterX", &PrizeBoxSettings::forceCosmeticAfterX);
    AddMapping("repeatLastXPrizeOrder", &PrizeBoxSettings::repeatLastXPrizeOrder);
    AddMapping("enabled", &PrizeBoxSettings::enabled);
    AddMapping("repeatLastCosmeticUnlockOrder", &PrizeBoxSettings::repeatLastCosmeticUnlockOrder);
    AddMapping("prizeOrderScalar", &PrizeBoxSettings::prizeOrderScalar);
}

void GameSettings::ProgressRewardSettings::AddMappings() {
    AddMapping("progressTowardsRewardDefault", &ProgressRewardSettings::progressTowardsRewardDefault);
    // With a default of 20 and overrides 50, -1, 10, the levels at index 0, 1 and 2 add 50, 20 and
    // 10 points. Zero is not negative, so it counts as an override that adds nothing.
    AddMapping("progressTowardsRewardOverride", &ProgressRewardSettings::progressTowardsRewardOverride);
    AddMapping("fillLerpTime", &ProgressRewardSettings::fillLerpTime);
    AddMapping("isEnabled", &ProgressRewardSettings::isEnabled);
    AddMapping("useRewardAd", &ProgressRewardSettings::useRewardAd);
    AddMapping("adLocation", &ProgressRewardSettings::adLocation);
    AddMapping("timeBeforeNoThanksShown", &ProgressRewardSettings::timeBeforeNoThanksShown);
}

void GameSettings::UpgradeSettings::AddMappings() {
    AddMapping("costFormat", &UpgradeSettings::costFormat);
    AddMapping("benefitFormat", &UpgradeSettings::benefitFormat);
    AddMapping("upgradeName", &UpgradeSettings::upgradeName);
    AddMapping("cost", &UpgradeSettings::cost);
    AddMapping("value", &UpgradeSettings::value);
    AddMapping("levelCapSettings", &UpgradeSettings::levelCapSettings);
    AddMapping("minTimeAway", &UpgradeSettings::minTimeAway);
    AddMapping("maxTimeAway", &UpgradeSettings::maxTimeAway);
    AddMapping("freeUpgradeAfterUpgrading", &UpgradeSettings::freeUpgradeAfterUpgrading);
    AddMapping("order", &UpgradeSettings::order);
}

// The first four keys have the same names as those of Value. They do not clash, because each
// struct registers its own, but a further term wanted in both has to be added in both functions.
void GameSettings::UpgradeSettings::Cost::AddMappings() {
    AddMapping("exponential", &Cost::exponential);
    AddMapping("quadratic", &Cost::quadratic);
    AddMapping("initialValue", &Cost::initialValue);
    AddMapping("increaseValue", &Cost::increaseValue);
    AddMapping("numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer);
    AddMapping("videoRewardAdLocation", &Cost::videoRewardAdLocation);
    AddMapping("gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered);
    AddMapping("adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored);
    AddMapping("attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint);
}

void GameSettings::UpgradeSettings::Value::AddMappings() {
    AddMapping("exponential", &Value::exponential);
    AddMapping("quadratic", &Value::quadratic);
    AddMapping("initialValue", &Value::initialValue);
    AddMapping("increaseValue", &Value::increaseValue);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings() {
    AddMapping("isCapped", &LevelCapSettings::isCapped);
    AddMapping("cappedInternal", &LevelCapSettings::cappedInternal);
    AddMapping("maxLevel", &LevelCapSettings::maxLevel);
}

// The two ad locations have a key each, while doubleTripleButtonDelayTime is a single value beside
// the separate collectButtonDelayTime.
void GameSettings::VideoRewardButtonSettings::AddMappings() {
    AddMapping("adLocationDouble", &VideoRewardButtonSettings::adLocationDouble);
    AddMapping("adLocationTriple", &VideoRewardButtonSettings::adLocationTriple);
    AddMapping("earningsType", &VideoRewardButtonSettings::earningsType);
    AddMapping("ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple);
    AddMapping("collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime);
    AddMapping("doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime);
    AddMapping("resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount);
}

}  // namespace TQGameSettings::GameSettings
