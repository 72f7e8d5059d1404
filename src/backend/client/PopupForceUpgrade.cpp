#include "backend/client/PopupForceUpgrade.h"

#include "platform/device/UrlOpener.h"
#include "settings/Settings.h"
#include "settings/blocks/core/Links.h"

namespace TQServer::UI {

REGISTER_COMPONENT(PopupForceUpgrade);

void PopupForceUpgrade::Describe(Engine::Fields<PopupForceUpgrade>& fields) {
    fields.Inherit<PopUpBase>().Operation("OnUpgradePressed", &PopupForceUpgrade::OnUpgradePressed);
}

void PopupForceUpgrade::OnUpgradePressed() {
    Engine::State<Platform::UrlOpener>().Open(Settings::Links()->appstoreAndroidURL);
}

}  // namespace TQServer::UI
