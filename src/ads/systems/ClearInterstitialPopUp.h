#pragma once

#include "core/ui/PopUpBase.h"

namespace TQAds::Ads {

/// Covers the screen while an interstitial is slow to start. A new one closes the one before.
class ClearInterstitialPopUp final : public TQCore::UI::PopUpBase {
public:
    static void Describe(Engine::Fields<ClearInterstitialPopUp>& fields);
    /// Closes the one that is open, if any is.
    static void ClosePopUp();

    void OnClosePressed();

private:
    void OnCreated() override;
};

}  // namespace TQAds::Ads
