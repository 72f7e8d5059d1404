/*
 * Carries two aiming values between text fields and the shared Values state. OnFirstFrame fills
 * the fields from the state, and the edit handlers parse the typed text and write it back.
 */
#include "game/debug/DebugScript.h"

#include "core/utils/ParseNumber.h"
#include "engine/ui/TextField.h"
#include "platform/diagnostics/Log.h"

namespace Trackmire {

using TQCore::Utils::ParseNumber;

REGISTER_COMPONENT(DebugScript);

void DebugScript::Describe(Engine::Fields<DebugScript>& fields) {
    fields.Field("sensitivityField", &DebugScript::m_sensitivityField)
        .Field("snapField", &DebugScript::m_snapField)
        .Operation("OnSensitivityEdited", &DebugScript::OnSensitivityEdited)
        .Operation("OnSnapEdited", &DebugScript::OnSnapEdited);
}

void DebugScript::OnFirstFrame() {
    // Shown in hundreds: the default 1200 appears as 12, and typing 15 stores 1500.
    if (m_sensitivityField) m_sensitivityField->SetText(fmt::format("{}", Values::Get().Sensitivity / 100));
    if (m_snapField) m_snapField->SetText(fmt::format("{}", Values::Get().SnapValue));
}

void DebugScript::OnSensitivityEdited(const std::string& text) {
    if (const auto hundreds = ParseNumber<float>(text)) Values::Get().Sensitivity = *hundreds * 100;
    Platform::Log::Info("Sensitivity: {}", Values::Get().Sensitivity);
}

void DebugScript::OnSnapEdited(const std::string& text) {
    // Unreadable text becomes 0 first, and the next line turns 0 into 1, so SnapValue is never set
    // to zero here.
    const float snap = ParseNumber<float>(text).value_or(0);
    Values::Get().SnapValue = snap == 0 ? 1 : snap;
}

}  // namespace Trackmire
