#pragma once

#include <string>

#include "core/scene/MonoSingleton.h"

namespace Trackmire {

class PopupClearInterstitial;

/// The game's one way to an interstitial. Whether an ad really shows is for the ad layer to decide.
class InterstitialManager final : public TQCore::Utils::MonoSingleton<InterstitialManager> {
public:
    static constexpr float AD_POP_UP_WAIT_TIME = 0.5f;

    /// `callBack` runs when the ad is over, or inside this call when none is shown. One that is still pending from an
    /// earlier request is dropped.
    void TryShowAd(const std::string& location, Engine::Action callBack = {});
    void ShowInterstitialAdFinished();
    /// Opens, a moment later, a pop-up with which the player can go on while the ad has not reported its end.
    void OnInterstitialShown();

private:
    void ShowPopUp();

    Engine::Action m_closedCallBack;
    Engine::RoutineHandle m_popUpRoutine;
    Engine::Handle<PopupClearInterstitial> m_initPopup;
};

}  // namespace Trackmire
