#pragma once

#include "core/ui/PopUpBase.h"

namespace TQServer::UI {

/// Says that the backend no longer serves this version. It stays until the app is left.
class PopupForceUpgrade final : public TQCore::UI::PopUpBase {
public:
    static void Describe(Engine::Fields<PopupForceUpgrade>& fields);

    void OnUpgradePressed();

protected:
    bool AllowHardBackButtonPress() const override { return false; }
};

}  // namespace TQServer::UI
