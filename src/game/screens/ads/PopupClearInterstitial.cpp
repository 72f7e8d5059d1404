/*
 * Remembers the open pop-up in app-wide state, so that the static ClosePopUp can reach it without
 * a reference. OnCreated records it, and OnClosePressed, called by its operation or by ClosePopUp,
 * forgets it.
 */
#include "game/screens/ads/PopupClearInterstitial.h"

namespace Trackmire {

namespace {

struct Open : Engine::AppState<Open> {
    Engine::Handle<PopupClearInterstitial> popUp;
};

}  // namespace

REGISTER_COMPONENT(PopupClearInterstitial);

void PopupClearInterstitial::Describe(Engine::Fields<PopupClearInterstitial>& fields) {
    fields.Inherit<PopUpBase>().Operation("OnClosePressed", &PopupClearInterstitial::OnClosePressed);
}

void PopupClearInterstitial::OnCreated() {
    Open::Get().popUp = this;
}

void PopupClearInterstitial::ClosePopUp() {
    if (auto* popUp = Open::Get().popUp.Get()) popUp->OnClosePressed();
}

void PopupClearInterstitial::OnClosePressed() {
    // Forgotten before closing, so a ClosePopUp during Close finds nothing to close.
    Open::Get().popUp = nullptr;
    Close();
}

}  // namespace Trackmire
