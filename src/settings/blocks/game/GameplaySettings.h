#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// Aiming, skipping, the last chance and the tutorial, and the blocks of the gameplay kit.
struct GameSettings::GameplaySettings final : TQServer::Requests::ServerObjectBase {
    /// The stages that start each tutorial step, as "SceneName:" and the stage's scene.
    struct FTUETriggers final : TQServer::Requests::ServerObjectBase {
        std::string FTUE1;
        std::string FTUE2;
        std::string FTUE3;
        std::string FTUE4;

    private:
        void AddMappings() override;
    };

    /// The stages that show a tip, in the same form.
    struct TipTriggers final : TQServer::Requests::ServerObjectBase {
        std::string tipMultiEnemy;
        std::string tipSelfShot;

    private:
        void AddMappings() override;
    };

    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings;
    /// 0 makes no timed offer.
    int64_t timeUntilSkip = 15000;
    float snapAngle = 11.25f;
    /// A drag across the screen turns by a hundred times this many degrees.
    float dragSpeed = 5;
    /// A longer vertical drag, in percent of the screen's height, shows the tutorial hand.
    float verticalSensitivityForTutorial = 15;
    bool onLoseResetWorld = true;
    bool oneLastChanceActive = true;
    /// The first stage of a world, counted from 0, that makes the offer.
    int32_t oneLastChanceMinLevel = 1;
    /// The offer is taken when its countdown runs out.
    bool oneLastChanceOptIn = true;
    /// How many worlds repeat past the end of the catalogue.
    int32_t repeatLastXLevels = 30;
    int32_t skipFailCount = 3;
    bool skipEnabled = true;
    int32_t protectNoticeDelay = 2000;
    std::shared_ptr<FTUETriggers> ftueTriggers;
    std::shared_ptr<TipTriggers> tipTriggers;
    int64_t oneLastChanceTimer = 3000;
    bool hapticsOnRotationSnap = false;
    bool stageCompleteStop = true;
    int64_t endOfStageDelay = 0;

private:
    void AddMappings() override;
    /// The game's own keys, after those of the kit.
    void GameplayAddMappings();
};

}  // namespace TQGameSettings::GameSettings
