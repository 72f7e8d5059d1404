#pragma once

#include "core/scene/MonoSingleton.h"
#include "gameplay_kit_extras/experience/Experience.h"

namespace TQGameplay {

/// Gives XP to the Experience on its own object, announces the result and, if asked to, keeps it between runs.
class ExperienceManager final : public TQCore::Utils::MonoSingleton<ExperienceManager> {
public:
    struct Events : Engine::AppState<Events> {
        Engine::Event<float> XPChanged;   ///< the progress within the level
        Engine::Event<int, int> LevelUp;  ///< the new level and its reward
    };
    static void SendXPChangedEvent(float normalizedValue) { Events::Get().XPChanged.Raise(normalizedValue); }
    static void SendLevelUpEvent(int newValue, int reward) { Events::Get().LevelUp.Raise(newValue, reward); }

    static void Describe(Engine::Fields<ExperienceManager>& fields);

    void GiveXP(int xp);

    int Level() const { return m_xp->Level(); }
    int CurrentXP() const { return m_xp->CurrentXP(); }
    int MaxLevel() const { return m_xp->MaxLevel(); }
    float CurrentXPNormalized() const { return m_xp->CurrentXPNormalized(); }

private:
    void Init() override;

    bool m_saveBetweenBoots = false;
    Engine::Handle<Experience> m_xp;
};

}  // namespace TQGameplay
