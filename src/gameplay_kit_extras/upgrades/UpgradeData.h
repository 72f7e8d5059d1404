#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"
#include "settings/GameSettings.h"

namespace TQGameplay {

/// How a cost or a value grows with the level: by its table if it has one, else exponentially, quadratically or
/// linearly, in that order of preference.
struct UpgradeCurve {
    static void Describe(Engine::Fields<UpgradeCurve>& fields);

    /// None for a linear curve, which costs and values work out differently. With a table a negative level throws.
    std::optional<float> NonLinearAt(int level, float initialValue) const;

    bool exponential = false;
    bool quadratic = false;
    float increaseValue = 0;
    /// By level; the last entry holds from there on.
    std::vector<float> manualEntry;
};

struct UpgradeCost : UpgradeCurve {
    static void Describe(Engine::Fields<UpgradeCost>& fields);

    int64_t initialValue = 0;
    /// Negative means never.
    int numberOfUpgradesUnaffordableBeforeFreeOffer = 0;
    /// Without one no video is offered.
    std::string videoRewardAdLocation;
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    /// -1 means never.
    int attemptsWhilstAvailableBeforeUpgradeHint = 0;
};

struct UpgradeValue : UpgradeCurve {
    static void Describe(Engine::Fields<UpgradeValue>& fields);

    float initialValue = 0;
};

struct UpgradeLevelCap {
    static void Describe(Engine::Fields<UpgradeLevelCap>& fields);

    bool isCapped = false;
    /// The value stops growing, but the player may go on buying.
    bool cappedInternal = false;
    int maxLevel = 0;
};

/// One upgrade's curves, cap and texts: an asset, or made from a settings block. The texts are keys of the language
/// file when the `UpgradeManager` is localised.
class UpgradeData {
public:
    using UpgradeSettings = TQGameSettings::GameSettings::GameSettings::UpgradeSettings;

    UpgradeData() = default;
    explicit UpgradeData(const UpgradeSettings& settings);
    static void Describe(Engine::Fields<UpgradeData>& fields);

    /// A cost too large for its type is the largest that fits.
    int64_t GetCost(int level) const;
    /// `capped` applies an internal cap.
    float GetValue(int level, bool capped) const;
    /// Never with an internal cap.
    bool IsAtLevelCap(int level) const {
        return m_levelCap.isCapped && !m_levelCap.cappedInternal && level >= m_levelCap.maxLevel;
    }

    /// `formatOption` is a number pattern such as "#,##0".
    std::string GetCostFormatted(int level, std::string_view formatOption) const;
    /// Without the internal cap.
    std::string GetValueFormatted(int level) const;
    std::string GetName() const;

    int GetOrder() const { return m_order; }
    int GetNumberOfUpgradesUnaffordableBeforeFreeOffer() const {
        return m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer;
    }
    const std::string& GetRewardAdLocation() const { return m_cost.videoRewardAdLocation; }
    bool GetAdPersists() const { return m_cost.adPersistsWhenIgnored; }
    int GetGamesPlayedThisBootForVideoReward() const { return m_cost.gamesPlayedThisBootBeforeAdsOffered; }
    int GetAttemptsWhilstAvailableBeforeUpgradeHint() const { return m_cost.attemptsWhilstAvailableBeforeUpgradeHint; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetCostFormatString(std::string format) { m_costFormat = std::move(format); }
    void SetBenefitFormatString(std::string format) { m_benefitFormat = std::move(format); }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetFreeUpgradeAfterUpgrading(bool offered) { m_freeUpgradeAfterUpgrading = offered; }
    void SetOrder(int order) { m_order = order; }

private:
    std::string m_costFormat = "${0}";
    std::string m_benefitFormat = "{0}s";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    bool m_freeUpgradeAfterUpgrading = false;
    /// Of its button among its siblings; negative leaves it where it is.
    int m_order = -1;
};

}  // namespace TQGameplay
