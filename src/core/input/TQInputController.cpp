/*
 * Samples the engine's pointer once per frame and decides whether the game may see it. Initialise
 * must run first: it copies the limits, collects the pop-up classes that block input and
 * subscribes to the ad and pop-up events. Those events then maintain the ad flag and the list of
 * open blocking pop-ups, which AllowInput consults.
 */
#include "core/input/TQInputController.h"

#include "core/events/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "engine/scene/assets/Blueprint.h"
#include "engine/scene/loop/Input.h"

namespace TQCore::Input {

REGISTER_COMPONENT(CoreInputInterface);

void CoreInputInterface::Describe(Engine::Fields<CoreInputInterface>& fields) {
    fields.Field("maxFingerCount", &CoreInputInterface::m_maxFingerCount)
        .Field("stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds)
        .Field("popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

void TQInputController::Initialise(const CoreInputInterface& inputInterface) {
    m_maxFingerCount = inputInterface.GetMaxFingerCount();
    for (const Engine::Template& popUp : inputInterface.GetPopUpsToStopInput()) {
        const auto blueprint = Engine::LoadAsset<Engine::Blueprint>(popUp.Path());
        for (const auto& part : blueprint->components) {
            // A component's class is known only from an instance, so one is created just to read
            // its type. The stored `type_info` outlives the sample.
            const auto sample = part.type->create();
            if (const auto* kind = dynamic_cast<UI::PopUpBase*>(sample.get()))
                m_blockingClasses.push_back(&typeid(*kind));
        }
    }

    auto& ads = TQAds::Ads::AdEvents::Get();
    // The flag is raised only if the setting asks for it; the handlers that lower it are always
    // subscribed.
    if (inputInterface.GetStopInputDuringAds()) ads.AdStartedShow.Add(this, [this] { m_interstitialShowing = true; });
    ads.AdShown.Add(this, &TQInputController::OnAdShown);
    ads.AdFailedShow.Add(this, [this] { m_interstitialShowing = false; });
    Events::CoreEvents::Get().PopupShown.Add(this, &TQInputController::OnPopUpShown);
    Events::CoreEvents::Get().PopupClosed.Add(this, &TQInputController::OnPopUpClosed);
}

// Only finger 0 can pass, and a maximum of 0 fingers blocks that one too.
bool TQInputController::AllowInput(bool state, int fingerIndex) const {
    return state && fingerIndex == 0 && m_maxFingerCount > 0 && !m_interstitialShowing && !ShowingPopUp();
}

void TQInputController::Update() {
    m_mouseDownThisFrame = Engine::Input::PointerPressed();
    m_mouseDown = Engine::Input::PointerHeld();
    m_mouseUpThisFrame = Engine::Input::PointerReleased();
}

// Presses and releases last from Update to LateUpdate of one frame; the held state stays until the
// next Update.
void TQInputController::LateUpdate() {
    m_mouseDownThisFrame = m_mouseUpThisFrame = false;
}

void TQInputController::OnAdShown(const std::string&) {
    // The press that closed the ad is not meant for the game.
    m_mouseDown = m_mouseDownThisFrame = m_mouseUpThisFrame = false;
    m_interstitialShowing = false;
}

void TQInputController::OnPopUpShown(UI::PopUpBase& popUp) {
    // The match is on the exact class: a pop-up derived from a listed class does not block input.
    const auto isItsClass = [&](const std::type_info* type) { return *type == typeid(popUp); };
    if (std::ranges::any_of(m_blockingClasses, isItsClass)) m_showingPopUps.push_back(&popUp);
}

void TQInputController::OnPopUpClosed(UI::PopUpBase& popUp) {
    // Removes every entry for this pop-up, and does nothing if it was not a blocking one.
    std::erase(m_showingPopUps, &popUp);
    m_interstitialShowing = false;
}

}  // namespace TQCore::Input
