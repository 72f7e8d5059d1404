/*
 * Holds what the stages of a promotion share: their timers, the links they open and the way they
 * end. OnStart begins listening for the app's pause, and End undoes every subscription before it
 * reports to the delegate. A set m_delegate marks a stage as still running, so End takes effect
 * once and links are ignored afterwards. An opened link sets m_onURLOpened, and DestroyWebView
 * clears it and announces that the player is back.
 */
#include "crosspromotion/display/XPromoState.h"

#include "core/events/CoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "crosspromotion/controls/DurationTimer.h"
#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "crosspromotion/html/Orlinde.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/device/UrlOpener.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/XPromoSettings.h"

namespace TQXPromo::UI {

using Engine::SceneObject;
using Events::XPromoDisplayDriverEvents;
using TQCore::Vodevudu;
using TQCore::Events::CoreEvents;

// The setup gives milliseconds and the timers count seconds, so 5000 becomes 5.
XPromoState::XPromoState(StageSetup setup)
    : m_skipButtonTimer(setup.skipButtonTimer / 1000),
      m_closeButtonTimer(setup.closeButtonTimer / 1000),
      m_duration(setup.duration / 1000),
      m_hasCTA(setup.hasCTA),
      m_click_url(std::move(setup.clickUrl)),
      m_url(std::move(setup.url)) {
    // With no skip, close or duration time the player would have no way out of the stage, so it
    // gets a close timer.
    if (m_skipButtonTimer <= 0 && m_closeButtonTimer <= 0 && m_duration <= 0) m_closeButtonTimer = FALLBACK_CLOSE_TIMER;
}

void XPromoState::OnStart() {
    m_appAdData.clear();
    CoreEvents::Get().highPriorityOnApplicationPause.Add(this, &XPromoState::OnApplicationPause);
}

void XPromoState::End(void (IDelegate::*report)(const std::string&)) {
    // Emptied first, so a second end, such as a press in the frame in which the timer runs out,
    // returns without a second report.
    const Engine::Handle<IDelegate> delegate = std::exchange(m_delegate, nullptr);
    if (!delegate) return;
    const auto keepAlive = shared_from_this();  // the delegate lets go of a stage that has ended

    CoreEvents::Get().highPriorityOnApplicationPause.RemoveAll(this);
    // These events are shared by all stages. If this one stayed subscribed, the buttons of the
    // next would reach it too.
    auto& controls = XPromoDisplayDriverEvents::Get();
    controls.OnSkipButtonPressedEvent.RemoveAll(this);
    controls.OnExitButtonPressedEvent.RemoveAll(this);
    controls.OnDurationTimerEndedEvent.RemoveAll(this);
    controls.OnAudioButtonClickedEvent.RemoveAll(this);
    controls.OnDestroyedOrlindeURLEvent.RemoveAll(this);

    OnEnding();
    // Stopped too, or it could still run out in this frame, for the next stage.
    EnableDurationTimer(false);
    if (m_durationTimer) m_durationTimer->Object().Destroy();
    // Not DestroyWebView, which would announce a return from the link to a stage that is ending.
    // The report follows as the last step, when this stage no longer listens to anything.
    DropLinkView();
    (delegate.Get()->*report)(std::exchange(m_appAdData, {}));
}

void XPromoState::OnUrlOpened(const std::string& url, bool isInfo) {
    if (!m_delegate) return;
    if (isInfo) {
        const bool isBlank = url.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
        // Only an address that did open sets the flag; otherwise the next resume of the app would
        // pass for a return from it.
        if (!isBlank && Engine::State<Platform::UrlOpener>().Open(url)) m_onURLOpened = true;
        return;
    }
    // Only the click on the ad is reported to the delegate and opened in a view of its own. The
    // info link above goes to the system's opener unreported.
    m_delegate->OnUrlOpened(m_appAdData);
    CreateOrlinde();
    m_onURLOpened = true;
    m_webView->Load(url);
}

void XPromoState::GoToPrivateURL() {
    const std::string url = Settings::XPromo()->privacyURL;
    if (!url.empty()) OnUrlOpened(url, true);
}

std::string XPromoState::ResourcePath(std::string_view name) {
    return "CrossPromotion/Ads/" + std::string(name);
}

SceneObject& XPromoState::Instantiate(std::string_view templateName, SceneObject* parent) {
    return Engine::Template(ResourcePath(templateName)).Instantiate(parent);
}

SceneObject* XPromoState::RootCanvas() {
    Engine::Canvas* canvas = Vodevudu::Core()->GetCanvas();
    return canvas ? &canvas->Object() : nullptr;
}

std::string XPromoState::CachedFile() const {
    return Vodevudu::Core()->GetCachedResource(m_url);
}

void XPromoState::CreateDurationCounter() {
    // A stage without a duration gets no timer, and a second call adds neither another timer nor
    // another subscription.
    if (m_duration <= 0 || m_durationTimer) return;
    SceneObject& counter = SceneObject::Create("DurationCounter");
    // The counter outlives a scene change, so End has to destroy it itself.
    counter.KeepAcrossLoads();
    m_durationTimer = &counter.AddComponent<DurationTimer>();
    XPromoDisplayDriverEvents::Get().OnDurationTimerEndedEvent.Add(this, &XPromoState::OnSkipped);
    m_durationTimer->SetTotalTime(m_duration);
    m_durationTimer->StartTimer();
}

void XPromoState::EnableDurationTimer(bool counting) {
    if (m_durationTimer) m_durationTimer->EnableTimer(counting);
}

void XPromoState::OnApplicationPause(bool paused) {
    // Coming back to the app with a link open counts as the end of the visit, for both kinds of
    // link. For an info link there is no view to drop, and only the flag and the event matter.
    if (!paused && m_onURLOpened) DestroyWebView();
}

void XPromoState::CreateOrlinde() {
    // At most one link view exists at a time.
    DropLinkView();
    m_webView = &Orlinde::Create("OrlindeURL", Orlinde::Purpose::Link);
    m_webView->SetShowSpinnerWhileLoading(true);
    m_webView->SetSpinnerText("Loading Store");
    // A quarter of the screen each way: 1080 by 1920 gives 270 by 480.
    const Engine::Vec2 size = glm::floor(Engine::Screen::Size() / 4.0f);
    m_webView->SetFrame({100, 100, size.x, size.y});
    m_webView->OnPageFinished.Add(this, [](Orlinde& view, int, const std::string&) { view.SetShowToolbar(true); });
    // The view may ask to close after the stage is gone, so the handle is tested before use.
    m_webView->OnShouldClose = [self = Engine::Handle(this)](Orlinde&) {
        if (self) self->DestroyWebView();
        return true;
    };
}

void XPromoState::DropLinkView() {
    // The member is emptied before the view is destroyed, so a repeated call finds nothing to do.
    if (const auto view = std::exchange(m_webView, nullptr)) view->Object().Destroy();
}

void XPromoState::DestroyWebView() {
    DropLinkView();
    m_onURLOpened = false;
    // Raised last, when the view and the flag are already cleared, so a handler that opens another
    // link does not have it undone here.
    XPromoDisplayDriverEvents::SendOnDestroyedOrlindeURLEvent();
}

}  // namespace TQXPromo::UI
