#pragma once

#include "core/ui/PopUpBase.h"

namespace Trackmire {

/// Stands behind an interstitial, so that the player can go on should the ad never report its end.
class PopupClearInterstitial final : public TQCore::UI::PopUpBase {
public:
    static constexpr auto TEMPLATE_PATH = "Prefabs/PopUps/PopupClearInterstitial";

    static void Describe(Engine::Fields<PopupClearInterstitial>& fields);

    /// Closes the open one, if there is one.
    static void ClosePopUp();
    void OnClosePressed();

private:
    void OnCreated() override;
};

}  // namespace Trackmire
