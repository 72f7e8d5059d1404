/*
 * Connects the facade to the pop-up UI, the connection check and the pointer. Each method hands
 * its arguments to one service and returns that service's answer. Callbacks are moved along, so
 * the service that receives one decides when it runs.
 */
#include "core/facade/access/CoreAccess.h"
#include "core/input/TQInputController.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/ui/CoreUI.h"

namespace TQCore {

// Without the UI service no pop-up opens and `closedCallback` never runs, so a flow that waits for
// it would not go on.
void CoreAccess::ShowPopUpInfo(Engine::Action closedCallback, const std::string& overrideBodyText) {
    if (m_managers.coreUI) m_managers.coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
}

// Null while there is no UI service, so check the result before use.
Engine::Canvas* CoreAccess::GetCanvas() const {
    return m_managers.coreUI ? m_managers.coreUI->GetCanvas() : nullptr;
}

void CoreAccess::SetCanvas(Engine::Canvas* canvas) {
    m_managers.coreUI->SetCanvas(canvas);
}

void CoreAccess::SetCanvasDontDestroy() {
    m_managers.coreUI->SetCanvasDontDestroy();
}

bool CoreAccess::CheckForConnectionToPlay(Engine::Action closedCallback) {
    return m_managers.networkSettings->CheckCanPlay(std::move(closedCallback));
}

bool CoreAccess::IsAirplaneMode() const {
    return m_managers.networkSettings->IsInAirplaneMode();
}

// A missing controller reads as a pointer that is not pressed.
bool CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    return m_managers.inputController && m_managers.inputController->GetMouseButtonDown(fingerIndex);
}

bool CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_managers.inputController && m_managers.inputController->GetMouseButtonUp(fingerIndex);
}

bool CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_managers.inputController && m_managers.inputController->GetMouseButton(fingerIndex);
}

}  // namespace TQCore
