/*
 * Tracks one object's level and XP against a table of thresholds. Init clamps the level into the
 * table, and GiveXP adds XP and compares the total with the current row. Progress and reward are
 * read from the table for the same level.
 */
#include "gameplay_kit_extras/experience/Experience.h"

#include <algorithm>

#include "platform/data/Saturating.h"

namespace TQGameplay {

REGISTER_COMPONENT(Experience);

void ExpData::LevelData::Describe(Engine::Fields<LevelData>& fields) {
    fields.Field("nextLevelXP", &LevelData::nextLevelXP).Field("reward", &LevelData::reward);
}

void ExpData::Describe(Engine::Fields<ExpData>& fields) {
    fields.Field("levelData", &ExpData::levelData);
}

void Experience::Describe(Engine::Fields<Experience>& fields) {
    fields.Field("xpData", &Experience::m_xpData).Field("accumulativeXP", &Experience::m_accumulativeXP);
}

void Experience::OnCreated() {
    // Init may have run already with saved values, which must not be reset to zero.
    if (!m_initialized) Init(0, 0);
}

void Experience::Init(int level, int currentXP) {
    if (MaxLevel() == 0) throw std::out_of_range("the XP table is empty");
    m_level = std::clamp(level, 0, MaxLevel() - 1);
    m_currentXP = currentXP;
    m_initialized = true;
}

bool Experience::GiveXP(int xp) {
    m_currentXP = Platform::SaturatingAdd(m_currentXP, xp);
    if (IsAtTop() || m_currentXP < Row(m_level).nextLevelXP) return false;
    // Accumulative thresholds count from zero XP, so nothing is taken off: past a row of 100, 120
    // XP stays 120. Otherwise 20 is left for the next level.
    if (!m_accumulativeXP) m_currentXP = Platform::SaturatingSubtract(m_currentXP, Row(m_level).nextLevelXP);
    ++m_level;
    return true;
}

float Experience::CurrentXPNormalized() const {
    if (IsAtTop()) return 1;
    // An accumulative level starts at the previous row's threshold. With rows 100, 250 and 400,
    // 120 XP at level 1 gives 20 / 150, about 0.13.
    const int64_t start = m_accumulativeXP && m_level > 0 ? Row(m_level - 1).nextLevelXP : 0;
    const int64_t span = Row(m_level).nextLevelXP - start;
    return span == 0 ? 1 : static_cast<float>(m_currentXP - start) / static_cast<float>(span);
}

const ExpData::LevelData& Experience::Row(int level) const {
    if (level >= MaxLevel()) throw std::out_of_range("the XP table is empty");
    return m_xpData->levelData[level];
}

}  // namespace TQGameplay
