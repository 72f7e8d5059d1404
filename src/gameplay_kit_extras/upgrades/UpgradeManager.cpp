/*
 * Keeps a map from upgrade name to shared data and a level; the level is read from the save at
 * registration and written back by every upgrade. Offline earnings rest on a saved time stamp,
 * which a pause writes and which `Configure` or a resume compares with the clock to decide on the
 * pop-up. Registration has to come before `Configure`, since that call checks the absence at once
 * and does nothing while no earner is registered.
 */
#include "gameplay_kit_extras/upgrades/UpgradeManager.h"

#include "core/analytics/events/EconomySchemas.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/utils/TimeUtils.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "gameplay_kit_extras/upgrades/OfflineEarningsPopUp.h"
#include "platform/data/Encoding.h"
#include "platform/data/Saturating.h"
#include "settings/blocks/game/UpgradeSettings.h"

namespace TQGameplay {
namespace {

using Keys = BucketGameplaySubmodule;

/// The stamp has 32 bits. It wraps in 2038, and so do differences, which therefore stay right.
int32_t StampNow() {
    return static_cast<int32_t>(TQCore::Utils::TimeUtils::GetEpochTimeSeconds());
}

// Without a saved stamp the default is now, so the absence is 0. The difference is taken in 64
// bits and then narrowed, which carries it over the wrap: a stamp of 2147483640 and a now of
// -2147483646 give 10.
int32_t SecondsAway() {
    const int32_t now = StampNow();
    return static_cast<int32_t>(int64_t{now} - Tarvok::GetInt(Keys::WHILE_AWAY_TIME_STAMP, now));
}

}  // namespace

REGISTER_COMPONENT(UpgradeManager);

void UpgradeManager::Register(Name name, std::shared_ptr<const UpgradeData> upgradeData, int defaultLevel) {
    if (m_upgrades.contains(name)) throw std::invalid_argument("the upgrade \"" + name + "\" is registered already");
    // `defaultLevel` counts only while no level is saved under this name. The name is part of the
    // save key too, so a renamed upgrade starts from its default.
    m_upgrades.emplace(
        name, Entry{std::move(upgradeData), Tarvok::GetInt(Keys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name)});
}

void UpgradeManager::Register(Name name, const UpgradeSettings& upgradeData, int defaultLevel) {
    Register(name, std::make_shared<UpgradeData>(upgradeData), defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(Name name, std::shared_ptr<const UpgradeData> upgradeData,
                                             int defaultLevel) {
    // Goes first because it throws on a taken name, and then the earner stays as it was. There is
    // one earner at a time: a later call replaces it.
    Register(name, std::move(upgradeData), defaultLevel);
    m_offlineEarnings = OfflineEarnings{name};
}

void UpgradeManager::RegisterOfflineEarnings(Name name, const UpgradeSettings& upgradeData,
                                             ButtonSettings videoRewardButtonSettings, int defaultLevel) {
    Register(name, upgradeData, defaultLevel);
    // The settings hold milliseconds, cut here to whole seconds, so 90500 becomes 90.
    m_offlineEarnings = OfflineEarnings{name, upgradeData.minTimeAway / 1000, upgradeData.maxTimeAway / 1000};
    m_offlineEarningsButtonSettings = std::move(videoRewardButtonSettings);
}

void UpgradeManager::UpdateUpgrade(Name upgradeName, const UpgradeSettings& upgradeData) {
    // Puts new data in place of the old instead of changing it, so a holder of the old pointer
    // still sees the old figures. The time limits for offline earnings are not taken from the new
    // settings.
    Find(upgradeName).data = std::make_shared<UpgradeData>(upgradeData);
}

void UpgradeManager::Configure(bool useLocalisedStrings) {
    m_useLocalisedStrings = useLocalisedStrings;
    m_initialised = true;
    CheckOfflineEarnings();
}

std::string UpgradeManager::DisplayText(const std::string& textOrKey) const {
    return m_useLocalisedStrings ? Tarvok::GetLocalisedText(textOrKey) : textOrKey;
}

const UpgradeManager::Entry& UpgradeManager::Find(Name name) const {
    const auto found = m_upgrades.find(name);
    if (found == m_upgrades.end()) throw std::out_of_range("no upgrade \"" + name + "\" is registered");
    return found->second;
}

void UpgradeManager::Upgrade(Name upgradeName, bool /*videoReward*/) {
    Entry& upgrade = Find(upgradeName);
    // Saturates, so a level at the top of its range stays there instead of wrapping to a negative
    // one.
    const int level = upgrade.level = Platform::SaturatingAdd(upgrade.level, 1);
    Tarvok::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, level, upgradeName);
    // Raised after the level is stored and saved, so listeners read the new level.
    // `GetLastUpgradeType` still gives them the previous upgrade, as that is set last.
    SendUpgradeUpgraded(upgradeName);

    TQAnalytics::Analytics::ProgressionSchema event(Platform::ToLowerAscii(upgradeName));
    event.SetValue(level);
    TQCore::Vodevudu::Analytics()->AddEvent(event);
    m_lastUpgrade = upgradeName;
}

void UpgradeManager::LastUpgradePurchasedForVideo(Name type) {
    // A different upgrade bought since then is left in place.
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}

void UpgradeManager::ResetOfflineTime() {
    Tarvok::SetInt(Keys::WHILE_AWAY_TIME_STAMP, StampNow());
}

void UpgradeManager::CheckOfflineEarnings() {
    const int32_t away = SecondsAway();
    // The absence must exceed the minimum: with 60, exactly 60 seconds open nothing. The check for
    // a showing pop-up keeps a resume from opening a second one.
    if (!m_offlineEarnings || away <= m_offlineEarnings->minTimeAway || OfflineEarningsPopUp::IsShowing()) return;
    // Time beyond the maximum earns nothing more: 10000 seconds away with a limit of 7200 pay
    // 7200.
    const auto paid = static_cast<int>(std::min<int64_t>(away, m_offlineEarnings->maxTimeAway));
    if (auto* popUp = OfflineEarningsPopUp::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME)) {
        popUp->Configure(paid, GetValue(m_offlineEarnings->upgradeName), m_offlineEarningsButtonSettings);
    }
}

void UpgradeManager::OnApplicationPause(bool paused) {
    // Before `Configure` a pause must not write the stamp, or it would wipe out the absence that
    // `Configure` is still to check.
    if (!m_offlineEarnings || !m_initialised) return;
    if (!paused) return CheckOfflineEarnings();
    ResetOfflineTime();
    Tarvok::Save();  // the framework has saved for this pause already, and the app may never come back from it
}

}  // namespace TQGameplay
