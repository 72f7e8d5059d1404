#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace TQGameplay {

/// An asset: for each level, the XP that ends it and the reward for reaching it.
struct ExpData {
    struct LevelData {
        static void Describe(Engine::Fields<LevelData>& fields);

        int nextLevelXP = 0;
        int reward = 0;
    };

    static void Describe(Engine::Fields<ExpData>& fields);

    std::vector<LevelData> levelData;
};

/// The level and XP of one object. The table's last row is the top: there XP still counts, but nothing is gained.
class Experience final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Experience>& fields);

    /// A level outside the table is taken as its nearest row. Throws without a table.
    void Init(int level, int currentXP);
    /// True when a level was gained. That is one at most; what is left over counts at the next call.
    bool GiveXP(int xp);

    int Level() const { return m_level; }
    int CurrentXP() const { return m_currentXP; }
    int MaxLevel() const { return m_xpData ? static_cast<int>(m_xpData->levelData.size()) : 0; }
    float CurrentXPNormalized() const;
    int GetReward() const { return Row(m_level).reward; }

private:
    void OnCreated() override;

    const ExpData::LevelData& Row(int level) const;
    bool IsAtTop() const { return m_level + 1 >= MaxLevel(); }

    std::shared_ptr<const ExpData> m_xpData;
    bool m_accumulativeXP = true;
    bool m_initialized = false;
    int m_level = 0;
    int m_currentXP = 0;
};

}  // namespace TQGameplay
