/*
 * Passes XP to the Experience first and raises events afterwards, so listeners already read the
 * new level and XP. If saving is on, Init restores both values from the preferences and GiveXP
 * writes them back. Otherwise Experience sets its own start values.
 */
#include "gameplay_kit_extras/experience/ExperienceManager.h"

#include "platform/storage/Preferences.h"

namespace TQGameplay {
namespace {

constexpr auto CURRENT_XP = "current_xp";
constexpr auto CURRENT_LEVEL = "current_level";

}  // namespace

REGISTER_COMPONENT(ExperienceManager);

void ExperienceManager::Describe(Engine::Fields<ExperienceManager>& fields) {
    fields.Field("saveBetweenBoots", &ExperienceManager::m_saveBetweenBoots)
        .Operation("GiveXP", &ExperienceManager::GiveXP);
}

void ExperienceManager::Init() {
    m_xp = Object().GetComponent<Experience>();
    const auto& preferences = Engine::State<Platform::Preferences>();
    if (m_saveBetweenBoots) m_xp->Init(preferences.GetInt(CURRENT_LEVEL), preferences.GetInt(CURRENT_XP));
}

void ExperienceManager::GiveXP(int xp) {
    auto& preferences = Engine::State<Platform::Preferences>();
    if (m_xp->GiveXP(xp)) {
        // The level goes out before the progress, so a listener knows the new level when the
        // fraction within it arrives.
        SendLevelUpEvent(Level(), m_xp->GetReward());
        if (m_saveBetweenBoots) preferences.SetInt(CURRENT_LEVEL, Level());
    }
    SendXPChangedEvent(CurrentXPNormalized());
    if (m_saveBetweenBoots) preferences.SetInt(CURRENT_XP, CurrentXP());
}

}  // namespace TQGameplay
