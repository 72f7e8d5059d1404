/*
 * Animates the shown gem count towards the saved balance. A change event sets the target and the
 * speed, and Update moves the number and stops it on the target.
 */
#include "game/screens/gems/GemUI.h"

#include "engine/ui/Text.h"
#include "game/screens/gems/GemManager.h"
#include "game/stage/GameplayEvents.h"
#include "platform/data/CompositeFormat.h"
#include "settings/Settings.h"
#include "settings/blocks/game/GemSettings.h"

namespace Trackmire {

REGISTER_COMPONENT(GemUI);

void GemUI::Describe(Engine::Fields<GemUI>& fields) {
    fields.Field("text", &GemUI::m_text);
}

void GemUI::OnCreated() {
    GameplayEvents::Get().GemValueChanged.Add(this, &GemUI::OnGemValueChanged);
}

void GemUI::OnFirstFrame() {
    Object().SetActive(Settings::Gems()->gemsEnabled);
    m_increaseValueTarget = GemManager::Instance().gems();
    m_currentValue = static_cast<float>(m_increaseValueTarget);
    SetText(m_currentValue);
}

// Measures from the number on show, so a gain during a roll continues from there. From 100 to 190
// the speed is 90 / 1.8 = 50 gems a second.
void GemUI::OnGemValueChanged() {
    m_increaseValueTarget = GemManager::Instance().gems();
    const float gain = static_cast<float>(m_increaseValueTarget) - m_currentValue;
    m_increase = gain > 0;
    m_increaseScale = gain / GEM_ANIM_LENGTH;
}

void GemUI::Update() {
    const auto target = static_cast<float>(m_increaseValueTarget);
    m_currentValue += m_increaseScale * Engine::Time::DeltaTime();
    // Reaching or passing the target ends the roll and snaps to the exact value; a loss never
    // starts one, so it snaps on the next update.
    m_increase = m_increase && m_currentValue < target;
    if (!m_increase) m_currentValue = target;
    SetText(m_currentValue);
}

void GemUI::SetText(float value) {
    m_text->SetText(Platform::FormatNumber(Engine::RoundToInt(value), "#,##0"));
}

}  // namespace Trackmire
