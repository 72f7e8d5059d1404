#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/MonoSingleton.h"
#include "gameplay_kit_extras/upgrades/UpgradeData.h"

namespace TQGameplay {

/// The named upgrades with their saved levels, and what one of them earns while the app is away. Register them, then
/// call `Configure` once. An unknown name throws std::out_of_range.
class UpgradeManager final : public TQCore::Utils::MonoSingleton<UpgradeManager> {
public:
    using Name = const std::string&;
    using UpgradeSettings = UpgradeData::UpgradeSettings;
    using ButtonSettings = std::shared_ptr<const TQGameSettings::GameSettings::GameSettings::VideoRewardButtonSettings>;

    /// In seconds, for offline earnings that are not registered from settings.
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    /// Any negative level stands for the upgrade's own.
    static constexpr int CURRENT_LEVEL = -1;

    struct Events : Engine::AppState<Events> {
        Engine::Event<Name> UpgradeUpgraded;
    };
    static void SendUpgradeUpgraded(Name upgradeName) { Events::Get().UpgradeUpgraded.Raise(upgradeName); }

    /// A name that is taken throws std::invalid_argument.
    void Register(Name name, std::shared_ptr<const UpgradeData> upgradeData, int defaultLevel);
    void Register(Name name, const UpgradeSettings& upgradeData, int defaultLevel);
    /// The upgrade's value is what a minute away earns.
    void RegisterOfflineEarnings(Name name, std::shared_ptr<const UpgradeData> upgradeData, int defaultLevel);
    void RegisterOfflineEarnings(Name name, const UpgradeSettings& upgradeData,
                                 ButtonSettings videoRewardButtonSettings, int defaultLevel);
    /// The level stays.
    void UpdateUpgrade(Name upgradeName, const UpgradeSettings& upgradeData);
    void Configure(bool useLocalisedStrings);

    bool Localised() const { return m_useLocalisedStrings; }
    /// The text of that key when localised, else the text itself.
    std::string DisplayText(const std::string& textOrKey) const;

    int GetLevel(Name name) const { return Find(name).level; }
    int64_t GetCost(Name name, int level = CURRENT_LEVEL) const {
        return Data(name).GetCost(LevelOrCurrent(name, level));
    }
    float GetValue(Name name, int level = CURRENT_LEVEL) const {
        return Data(name).GetValue(LevelOrCurrent(name, level), true);
    }
    std::string GetCostFormatted(Name name, int level, std::string_view format) const {
        return Data(name).GetCostFormatted(LevelOrCurrent(name, level), format);
    }
    std::string GetValueFormatted(Name name, int level = CURRENT_LEVEL) const {
        return Data(name).GetValueFormatted(LevelOrCurrent(name, level));
    }
    std::string GetName(Name name) const { return Data(name).GetName(); }
    bool IsAtLevelCap(Name name) const { return Data(name).IsAtLevelCap(GetLevel(name)); }
    int GetOrder(Name name) const { return Data(name).GetOrder(); }
    std::string GetCostAdLocation(Name name) const { return Data(name).GetRewardAdLocation(); }
    int GetGamesPlayedThisBootForVideoReward(Name name) const {
        return Data(name).GetGamesPlayedThisBootForVideoReward();
    }
    int GetCantAffordVideoRewardTarget(Name name) const {
        return Data(name).GetNumberOfUpgradesUnaffordableBeforeFreeOffer();
    }
    bool GetAdPersists(Name name) const { return Data(name).GetAdPersists(); }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint(Name name) const {
        return Data(name).GetAttemptsWhilstAvailableBeforeUpgradeHint();
    }
    bool GetFreeUpgradeAfterUpgrading(Name name) const { return Data(name).GetFreeUpgradeAfterUpgrading(); }

    /// Raises the level. Payment and the cap are the caller's business.
    void Upgrade(Name upgradeName, bool videoReward);
    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(Name type);

    /// The absence counts from now.
    void ResetOfflineTime();
    /// Opens the earnings pop-up after a long enough absence. `Configure` and every resume do this.
    void CheckOfflineEarnings();

private:
    struct Entry {
        std::shared_ptr<const UpgradeData> data;
        int level = 0;
    };

    struct OfflineEarnings {
        std::string upgradeName;
        int64_t minTimeAway = MIN_TIME_AWAY;
        int64_t maxTimeAway = MAX_TIME_AWAY;
    };

    void OnApplicationPause(bool paused) override;

    const Entry& Find(Name name) const;
    Entry& Find(Name name) { return const_cast<Entry&>(std::as_const(*this).Find(name)); }
    const UpgradeData& Data(Name name) const { return *Find(name).data; }
    int LevelOrCurrent(Name name, int level) const { return level < 0 ? GetLevel(name) : level; }

    std::map<std::string, Entry> m_upgrades;
    std::optional<OfflineEarnings> m_offlineEarnings;
    ButtonSettings m_offlineEarningsButtonSettings;
    std::string m_lastUpgrade;
    bool m_useLocalisedStrings = false;
    bool m_initialised = false;
};

}  // namespace TQGameplay
