/*
 * Fills the dialog, freezes time while it is up, and reports which button closed it.
 */
#include "core/debugging/AssertDialog.h"

#include "engine/ui/Text.h"

namespace TQCore::Debugging {

REGISTER_COMPONENT(AssertDialog);

void AssertDialog::Describe(Engine::Fields<AssertDialog>& fields) {
    fields.Field("messageText", &AssertDialog::m_messageText)
        .Operation("OnIgnorePressed", &AssertDialog::OnIgnorePressed)
        .Operation("OnClosePressed", &AssertDialog::OnClosePressed);
}

void AssertDialog::Show(std::string message, Dismissed dismissed) {
    m_messageText->SetText(std::move(message));
    m_dismissed = std::move(dismissed);
    // Saved before the freeze. A second `Show` without a `Dismiss` between them would save 0, and
    // time would then stay stopped.
    m_savedTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    Object().SetActive(true);
}

void AssertDialog::Dismiss(bool ignore) {
    // Time and visibility are restored before the callback, since it may call `Show` again, which
    // saves the time scale anew.
    Engine::Time::SetTimeScale(m_savedTimeScale);
    Object().SetActive(false);
    Engine::CallOnce(m_dismissed, ignore);
}

}  // namespace TQCore::Debugging
