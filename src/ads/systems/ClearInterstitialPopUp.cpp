/*
 * Keeps one shared handle to the open pop-up, so that it can be closed from anywhere without
 * knowing the instance.
 */
#include "ads/systems/ClearInterstitialPopUp.h"

namespace TQAds::Ads {
namespace {

Engine::Handle<ClearInterstitialPopUp>& OpenPopUp() {
    return Engine::State<Engine::Handle<ClearInterstitialPopUp>>();
}

}  // namespace

REGISTER_COMPONENT(ClearInterstitialPopUp);

void ClearInterstitialPopUp::Describe(Engine::Fields<ClearInterstitialPopUp>& fields) {
    fields.Inherit<PopUpBase>().Operation("OnClosePressed", &ClearInterstitialPopUp::OnClosePressed);
}

void ClearInterstitialPopUp::ClosePopUp() {
    if (OpenPopUp()) OpenPopUp()->OnClosePressed();
}

void ClearInterstitialPopUp::OnClosePressed() {
    // An older pop-up that closes late must not clear the handle of the newer one.
    if (OpenPopUp().Get() == this) OpenPopUp() = nullptr;
    Close();
}

void ClearInterstitialPopUp::OnCreated() {
    ClosePopUp();
    OpenPopUp() = this;
}

}  // namespace TQAds::Ads
