/*
 * Toggles the policy panel from a flag that starts false, so the first press shows it and the
 * second hides it. Both fields must be set, as neither is checked for null.
 */
#include "crosspromotion/controls/InfoButtonController.h"

#include "engine/ui/Button.h"

namespace TQXPromo::UI {

REGISTER_COMPONENT(InfoButtonController);

void InfoButtonController::Describe(Engine::Fields<InfoButtonController>& fields) {
    fields.Field("policyObject", &InfoButtonController::m_policyObject);
    fields.Field("policyClickButton", &InfoButtonController::m_policyClickButton);
    fields.Operation("OpenPolicy", &InfoButtonController::OpenPolicy);
}

void InfoButtonController::OpenPolicy() {
    m_policyIsEnabled = !m_policyIsEnabled;
    m_policyObject->SetActive(m_policyIsEnabled);
}

}  // namespace TQXPromo::UI
