/*
 * Describes progress in two ways: a closed event for a single step, complete once constructed, and
 * an open event that gathers the details of an attempt through setters. The setters write to the
 * table inherited from BaseSchema, so a parameter that was never set is absent from what is sent.
 * The join id is added when that table is read for sending.
 */
#pragma once

#include "core/analytics/events/BaseSchema.h"

/// Events about the player's way through levels and stages.
namespace TQAnalytics::Analytics {

// The values index the texts given to AsText below, so a new state needs its text at the same
// position.
enum class ProgressState { START, COMPLETE, FAIL };

// The constructor takes level, stage and state in this order. Level 3, stage 7 and COMPLETE record
// game_level_value 3, game_stage_value 7 and game_stage_context "complete". Level and stage are
// both integers, so swapping them would still compile.
struct GameLevelProgressSchema : ClosedEvent<"game_level_progress", P::GameLevelValue, P::GameStageValue,
                                             AsText<P::GameStageContext, ProgressState, "start", "complete", "fail">> {
    using ProgressState = Analytics::ProgressState;
    using ClosedEvent::ClosedEvent;
};

/// The record of one attempt at a stage: opened at its start, filled in and closed at its end.
struct GameOverStatsSchema : OpenSchema {
    // The order is tied to the list of texts in SetGameStageOutcome; reordering one without the
    // other would send the wrong outcome.
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    // The other constructor delegates to this one, so the event name is given in one place.
    GameOverStatsSchema() : OpenSchema("game_over_stats") {}
    /// An empty id is left out.
    GameOverStatsSchema(const std::string& levelID, int levelNumber, const std::string& stageID, int stageNumber);

    // The key is the same for all attempts, whatever their level or stage. They share one entry in
    // the table of join ids, and SetAsNewInstance on one attempt replaces the id that the others
    // would read.
    std::string GetUniqueKeyForJoin() const override { return "GameOverStatsSchema"; }

    void SetGameStageOutcome(CompletedStatus status);
    // An empty text is recorded as such here and in the other text setters of this struct; only
    // the constructor's ids are dropped when empty.
    void SetGameStageItem(const std::string& text) { SetDictValue<P::GameStageItem>(text); }
    void SetGameLevelContext(const std::string& text) { SetDictValue<P::GameLevelContext>(text); }
    void SetGameLevelType(const std::string& text) { SetDictValue<P::GameLevelType>(text); }
    void SetGameStageContext(const std::string& text) { SetDictValue<P::GameStageContext>(text); }
    void SetGameStageType(const std::string& text) { SetDictValue<P::GameStageType>(text); }
    // The number is stored unconverted, so the caller must already have milliseconds: 90 seconds
    // are passed as 90000.
    void SetGameStageDuration(int64_t milliseconds) { SetDictValue<P::GameStageDuration>(milliseconds); }
    void SetGameStageProgression(float value) { SetDictValue<P::GameStageProgression>(value); }
    void SetGameStageDistance(float value) { SetDictValue<P::GameStageDistance>(value); }
    void SetGameStageCount(int value) { SetDictValue<P::GameStageCount>(value); }
    void SetGameStageScore(int value) { SetDictValue<P::GameStageScore>(value); }
    void SetGameStagePosition(int value) { SetDictValue<P::GameStagePosition>(value); }

    void SetGameStagePlayerObjectID(const std::string& text) { SetDictValue<P::GameStagePlayerObjectID>(text); }
    void SetGameStagePlayerObjectType(const std::string& text) { SetDictValue<P::GameStagePlayerObjectType>(text); }
    void SetGameStagePlayerObjectHealth(int value) { SetDictValue<P::GameStagePlayerObjectHealth>(value); }
    void SetGameStagePlayerObjectCount(int value) { SetDictValue<P::GameStagePlayerObjectCount>(value); }

    void SetGameStageEnvObjectID(const std::string& text) { SetDictValue<P::GameStageEnvObjectID>(text); }
    void SetGameStageEnvObjectType(const std::string& text) { SetDictValue<P::GameStageEnvObjectType>(text); }
    void SetGameStageEnvObjectCount(int value) { SetDictValue<P::GameStageEnvObjectCount>(value); }
    void SetGameStageEnvObjectDamage(int value) { SetDictValue<P::GameStageEnvObjectDamage>(value); }
    void SetGameStageEnvObjectHealth(int value) { SetDictValue<P::GameStageEnvObjectHealth>(value); }
    // Reads back what the setter stored. The result is 0 both when 0 was set and when nothing was,
    // so it cannot show whether the parameter is present; the health getter below behaves alike.
    int GameStageEnvObjectDamage() const { return GetDictValue<P::GameStageEnvObjectDamage>(); }
    int GameStageEnvObjectHealth() const { return GetDictValue<P::GameStageEnvObjectHealth>(); }

    // Passing false still records the parameter, which differs in the sent data from never calling
    // this.
    void SetGameStageRewardUsed(bool used) { SetDictValue<P::GameStageRewardUsed>(used); }
    void SetGameStageRewardID(const std::string& text) { SetDictValue<P::GameStageRewardID>(text); }
    void SetGameStageRewardType(const std::string& text) { SetDictValue<P::GameStageRewardType>(text); }
};

}  // namespace TQAnalytics::Analytics
