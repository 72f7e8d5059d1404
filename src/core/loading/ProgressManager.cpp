/*
 * Keeps the level and stage counters in memory and in the save, and reports each start, completion
 * and failure to analytics. The constructor loads both counters, with 0 as the default, and later
 * changes go through the two Override methods so that memory and save stay in step.
 */
#include "core/loading/ProgressManager.h"

#include "core/analytics/events/StageSchemas.h"
#include "core/events/GameCoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"

namespace TQGameCore {

using TQAnalytics::Analytics::ProgressState;
using TQCore::Vodevudu;
using Keys = TQCore::SaveData::BucketGameCore;

namespace {

void Report(int level, int stage, ProgressState state) {
    Vodevudu::Analytics()->AddEvent(TQAnalytics::Analytics::GameLevelProgressSchema(level, stage, state));
}

}  // namespace

ProgressManager::ProgressManager()
    : m_level(Vodevudu::Core()->GetInt(Keys::LEVEL_INDEX, 0)),
      m_stage(Vodevudu::Core()->GetInt(Keys::STAGE_INDEX, 0)) {}

void ProgressManager::OverrideLevel(int level) {
    Vodevudu::Core()->SetInt(Keys::LEVEL_INDEX, m_level = level);
}

void ProgressManager::OverrideStage(int stage) {
    Vodevudu::Core()->SetInt(Keys::STAGE_INDEX, m_stage = stage);
}

void ProgressManager::StartStage(int stageNumber) {
    Report(m_level, StageOrCurrent(stageNumber), ProgressState::START);
}

// The stage number affects only the report; the counter moves on from the current stage. With
// levelSize 3 and current stage 2, the counter reaches 3, so the stage returns to 0 and the level
// rises by one. A levelSize below 1 never ends the level.
bool ProgressManager::CompleteStage(int levelSize, int, int stageNumber) {
    const int level = m_level;
    const int stage = StageOrCurrent(stageNumber);
    OverrideStage(m_stage + 1);
    const bool levelDone = levelSize >= 1 && m_stage >= levelSize;
    if (levelDone) {
        OverrideStage(0);
        OverrideLevel(m_level + 1);
        Events::GameCoreEvents::SendLevelCompletedEvent();
    }
    // Uses the copies made at the top, since the counters may already point at the next level.
    Report(level, stage, ProgressState::COMPLETE);
    return levelDone;
}

void ProgressManager::FailStage(int, int stageNumber) {
    Report(m_level, StageOrCurrent(stageNumber), ProgressState::FAIL);
}

}  // namespace TQGameCore
