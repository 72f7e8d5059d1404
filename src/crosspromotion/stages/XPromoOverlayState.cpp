/*
 * Builds the overlay of a stage, with its content, buttons and timers, and records the player's
 * touches on it. OnStart creates everything and then listens for application pauses, which halt
 * the timers. The touch record is copied into m_appAdData when a link is opened and again when the
 * stage ends, so the later copy replaces the earlier one.
 */
#include "crosspromotion/stages/XPromoOverlayState.h"

#include "core/events/CoreEvents.h"
#include "crosspromotion/controls/BaseTimerCount.h"
#include "crosspromotion/controls/InfoButtonController.h"
#include "crosspromotion/controls/TouchCounterRecorder.h"
#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "engine/ui/Button.h"

namespace TQXPromo::UI {

using Events::XPromoDisplayDriverEvents;

XPromoOverlayState::XPromoOverlayState(StageSetup setup, std::string overlayName)
    : XPromoState(std::move(setup)), m_overlayName(std::move(overlayName)) {}

void XPromoOverlayState::OnStart() {
    XPromoState::OnStart();
    CreateUI();
    TQCore::Events::CoreEvents::Get().highPriorityOnApplicationPause.Add(this, &XPromoOverlayState::OnOverlayPause);
}

void XPromoOverlayState::CreateUI() {
    m_overlay = &Instantiate("Overlay", RootCanvas());
    m_overlay->SetName(m_overlayName);
    m_touchCounterRecorder = &m_overlay->AddComponent<TouchCounterRecorder>();
    m_touchCounterRecorder->StartHeatMap(false);

    // The content goes in before the buttons, which are then added after it under the same parent.
    CreateContent(*m_overlay);
    if (!m_hasCTA) CreateCTA();
    // A timer of zero or less means no button, no handler for its event and an empty handle.
    if (m_skipButtonTimer > 0) CreateSkipButton();
    if (m_closeButtonTimer > 0) CreateCloseButton();
    CreateDurationCounter();
    Instantiate("AudioButton", m_overlay.Get());
    CreateInfoUI();
}

void XPromoOverlayState::CreateCTA() {
    auto* button = Instantiate("CTA_prefab", m_overlay.Get()).GetComponentInChildren<Engine::Button>();
    // Goes through the virtual OnUrlOpened, so the touch record is taken before the link opens.
    button->Clicked.Add(this, [this] { OnUrlOpened(m_click_url, false); });
}

void XPromoOverlayState::CreateSkipButton() {
    m_skipCounterController = &CreateCounter("SkipButton", m_skipButtonTimer);
    XPromoDisplayDriverEvents::Get().OnSkipButtonPressedEvent.Add(this, &XPromoState::OnSkipped);
}

void XPromoOverlayState::CreateCloseButton() {
    m_closeCounterController = &CreateCounter("CloseButton", m_closeButtonTimer);
    XPromoDisplayDriverEvents::Get().OnExitButtonPressedEvent.Add(this, &XPromoState::OnExit);
}

BaseTimerCount& XPromoOverlayState::CreateCounter(std::string_view templateName, int seconds) {
    auto& counter = *Instantiate(templateName, m_overlay.Get()).GetComponent<BaseTimerCount>();
    counter.SetTotalTime(seconds);
    counter.StartTimer();
    return counter;
}

void XPromoOverlayState::CreateInfoUI() {
    const auto* info = Instantiate("InfoButton", m_overlay.Get()).GetComponent<InfoButtonController>();
    info->GetPolicyClickButton().Clicked.Add(this, &XPromoState::GoToPrivateURL);
}

void XPromoOverlayState::OnUrlOpened(const std::string& url, bool isInfo) {
    // Read before the recorder is stopped and before the base class handles the link.
    m_appAdData = m_touchCounterRecorder->GetBase64();
    m_touchCounterRecorder->StopHeatMap();
    XPromoState::OnUrlOpened(url, isInfo);
    // No resume follows a link that could not be opened.
    if (!IsLinkOpen()) m_touchCounterRecorder->ResetHeatMap();
}

void XPromoOverlayState::OnOverlayPause(bool paused) {
    // Coming back to the application starts a fresh touch record, including after a link that
    // OnUrlOpened stopped recording for.
    if (!paused && m_touchCounterRecorder) m_touchCounterRecorder->ResetHeatMap();
    for (const auto& counter : {m_skipCounterController, m_closeCounterController}) {
        // Either handle may be empty, as each button exists only when its timer is set.
        if (counter) counter->EnableTimer(!paused);
    }
    EnableDurationTimer(!paused);
}

void XPromoOverlayState::OnEnding() {
    // The stage may end before OnStart has built an overlay, and then there is nothing to record
    // or destroy.
    if (!m_overlay) return;
    // The recorder is a component of the overlay, so it has to be read before the overlay is
    // destroyed.
    m_appAdData = m_touchCounterRecorder->GetBase64();
    m_overlay->Destroy();
}

}  // namespace TQXPromo::UI
