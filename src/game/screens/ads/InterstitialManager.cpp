/*
 * Runs one request at a time: TryShowAd stores what comes next, the ad layer reports the end, and
 * ShowInterstitialAdFinished runs what was stored. OnInterstitialShown adds a second way out, a
 * delayed pop-up whose callback leads to the same finish.
 */
#include "game/screens/ads/InterstitialManager.h"

#include "core/facade/Tarvok.h"
#include "game/screens/ads/PopupClearInterstitial.h"

namespace Trackmire {

using Engine::Bind;

REGISTER_COMPONENT(InterstitialManager);

void InterstitialManager::TryShowAd(const std::string& location, Engine::Action callBack) {
    // Stored before the ad is requested, because the finish can come inside that call.
    m_closedCallBack = std::move(callBack);
    Tarvok::ShowInterstitialAd(location, Bind(this, &InterstitialManager::ShowInterstitialAdFinished));
}

void InterstitialManager::ShowInterstitialAdFinished() {
    // The routine and the pop-up handle are emptied before use, so a finish that comes twice, from
    // the ad and from the pop-up, stops and closes them only once.
    std::exchange(m_popUpRoutine, {}).Stop();
    if (std::exchange(m_initPopup, nullptr)) PopupClearInterstitial::ClosePopUp();
    Engine::CallOnce(m_closedCallBack);
}

void InterstitialManager::OnInterstitialShown() {
    m_popUpRoutine = StartRoutine(Engine::After(Engine::WaitForSeconds(AD_POP_UP_WAIT_TIME), [this] { ShowPopUp(); }));
}

void InterstitialManager::ShowPopUp() {
    m_initPopup = TQCore::UI::PopUpBase::ShowPopup<PopupClearInterstitial>(
        PopupClearInterstitial::TEMPLATE_PATH, Bind(this, &InterstitialManager::ShowInterstitialAdFinished));
}

}  // namespace Trackmire
