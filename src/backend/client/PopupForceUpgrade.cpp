/*
 * Opens the store address from the core settings, which are read at each press, so a change of
 * address counts from the next press.
 */
#include "backend/client/PopupForceUpgrade.h"

#include "core/facade/access/CoreSettings.h"
#include "platform/device/UrlOpener.h"

namespace TQServer::UI {

REGISTER_COMPONENT(PopupForceUpgrade);

void PopupForceUpgrade::Describe(Engine::Fields<PopupForceUpgrade>& fields) {
    fields.Inherit<PopUpBase>().Operation("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnUpgradePressed() {
    Engine::State<Platform::UrlOpener>().Open(TQCore::CoreSettings::Current().appstoreAndroidURL);
}

}  // namespace TQServer::UI
