#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// One upgradable stat and its offline earnings. Not in the document: a game that has upgrades adds it.
struct GameSettings::UpgradeSettings final : TQServer::Requests::ServerObjectBase {
    /// How the cost grows with the level: linearly unless a flag says otherwise.
    struct Cost final : TQServer::Requests::ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        int64_t initialValue = 0;
        float increaseValue = 0;
        int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
        std::string videoRewardAdLocation;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;

    private:
        void AddMappings() override;
    };

    /// How the stat grows, likewise.
    struct Value final : TQServer::Requests::ServerObjectBase {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0;
        float increaseValue = 0;

    private:
        void AddMappings() override;
    };

    struct LevelCapSettings final : TQServer::Requests::ServerObjectBase {
        bool isCapped = false;
        /// The stat stops growing, but the level may rise further.
        bool cappedInternal = false;
        int32_t maxLevel = 0;

    private:
        void AddMappings() override;
    };

    std::string costFormat;
    std::string benefitFormat;
    std::string upgradeName;
    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    /// Absent means uncapped.
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    int64_t minTimeAway = 0;
    int64_t maxTimeAway = 0;
    bool freeUpgradeAfterUpgrading = false;
    int32_t order = -1;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
