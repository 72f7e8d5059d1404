#pragma once

namespace TQGameCore {

/// The framework's saved level and stage counters; the kit has its own. A stage number below 0 means the current stage.
class ProgressManager {
public:
    ProgressManager();

    int GetCurrentLevel() const { return m_level; }
    int GetCurrentStage() const { return m_stage; }
    void OverrideLevel(int level);
    void OverrideStage(int stage);

    void StartStage(int stageNumber = -1);
    /// True when that was the last of the level's `levelSize` stages.
    bool CompleteStage(int levelSize, int score, int stageNumber = -1);
    void FailStage(int score, int stageNumber = -1);

private:
    int StageOrCurrent(int stageNumber) const { return stageNumber < 0 ? m_stage : stageNumber; }

    int m_level;
    int m_stage;
};

}  // namespace TQGameCore
