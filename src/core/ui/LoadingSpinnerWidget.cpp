/*
 * Turns a count of pending requests into objects shown or hidden.
 */
#include "core/ui/LoadingSpinnerWidget.h"

namespace TQCore::UI {

REGISTER_COMPONENT(LoadingSpinnerWidget);

void LoadingSpinnerWidget::Describe(Engine::Fields<LoadingSpinnerWidget>& fields) {
    fields.Field("turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

void LoadingSpinnerWidget::SetPending(int count) {
    // Clamped, so `RemoveRequest` at 0 stores 0 rather than -1, and the next `AddRequest` shows
    // the spinner.
    m_numPendingRequests = std::max(count, 0);
    for (const auto& object : m_turnOnObjects) object->SetActive(count > 0);
    Object().SetActive(count > 0);
}

}  // namespace TQCore::UI
