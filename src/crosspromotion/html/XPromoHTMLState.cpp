/*
 * Runs an HTML creative as a stage, from loading its cached page to tearing the view down. Once
 * the page is finished, two scripts are injected; the first one's success sets up the MRAID
 * bridge, the second one's ends the time limit and adds the controls. Messages from the page then
 * end the stage or open a link. An open link halts the timers until `OnDestroyedOrlindeURLEvent`
 * starts them again. Any failure on the way counts as a skip.
 */
#include "crosspromotion/html/XPromoHTMLState.h"

#include "crosspromotion/controls/TouchCounterRecorder.h"
#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "crosspromotion/html/Orlinde.h"
#include "engine/scene/loop/Screen.h"
#include "platform/diagnostics/Log.h"

namespace TQXPromo::UI {

using Engine::Screen;

/// What creatives find in `window.app.type`.
constexpr auto APP_TYPE = "trackmire";

void XPromoHTMLState::OnStart() {
    XPromoState::OnStart();
    PreloadHTML();
    Events::XPromoDisplayDriverEvents::Get().OnDestroyedOrlindeURLEvent.Add(this, &XPromoHTMLState::StartWebView);
}

void XPromoHTMLState::PreloadHTML() {
    m_background = &Instantiate("Background", RootCanvas());
    Orlinde::SetAllowAutoPlay(true);
    Orlinde::SetAllowInlinePlay(true);

    m_webView = &Orlinde::Create("Orlinde", Orlinde::Purpose::Page);
    m_webView->SetShowSpinnerWhileLoading(true);
    m_webView->SetAllowBackForwardNavigationGestures(false);
    // The player leaves through the page's own controls, not with the back key.
    m_webView->backButtonEnabled = false;
    m_webView->SetFrame({0, 0, Screen::Size().x, Screen::Size().y});
    m_touchCounter = &m_webView->Object().AddComponent<TouchCounterRecorder>();

    // The listeners and the time limit are in place before `Load`, so that an early result is not
    // missed.
    m_webView->OnPageFinished.Add(this, [this](Orlinde&, int, const std::string&) { OnPageFinished(); });
    m_webView->OnPageFailed.Add(this, [this](Orlinde&, const std::string& reason) { GiveUp(reason); });
    // Covers the injection as well as the page, because only `LoadHtml` stops it. It counts real
    // time, so a paused or slowed game does not stretch it.
    m_loadTimeLimit = m_webView->StartRoutine(Engine::After(
        Engine::WaitForSecondsRealtime(LOAD_TIME_LIMIT), Engine::Bind(this, [this] { GiveUp("it took too long"); })));
    m_webView->Load("file://" + CachedFile());
    m_webView->Show({.fade = true, .edge = Orlinde::Edge::Bottom, .duration = 0.1f},
                    [] { Platform::Log::Info("Show transition finished!"); });
}

void XPromoHTMLState::OnPageFinished() {
    // After a navigation the new page needs the scripts again.
    Inject("mraid", &XPromoHTMLState::InitMraid);
    Inject("TarvokHTMLInject", &XPromoHTMLState::LoadHtml);
    CheckCallBacks();
    m_webView->TQPauseHook(true);
}

void XPromoHTMLState::CheckCallBacks() {
    // This runs again after every navigation within the view. Adding the listeners twice would
    // handle each message twice, and one click would open the link two times.
    if (m_webView->OnMessageReceived.HasListeners()) return;
    m_webView->OnMessageReceived.Add(this, &XPromoHTMLState::OnMessage);
    m_webView->OnMessageMraidReceived.Add(this, &XPromoHTMLState::OnMraidMessage);
}

// Needs the bridge that the "mraid" script brings, so it runs only as that script's completion.
// The ready event comes last: a creative that waits for it then finds the sizes, state and
// visibility already set.
void XPromoHTMLState::InitMraid() {
    Run({fmt::format("window.app.type = '{}';", APP_TYPE),
         fmt::format("window.mraidbridge.setMaxSize({},{});", Screen::Width(), Screen::Height()),
         fmt::format("window.mraidbridge.setScreenSize({},{});", Screen::Width(), Screen::Height()),
         "window.mraidbridge.setState(mraid.STATES.DEFAULT);",
         "window.mraidbridge.setPlacementType(mraid.INTERSTITIAL);", "window.mraidbridge.setIsViewable(true);",
         "window.mraidbridge.notifyStateChangeEvent();", "window.mraidbridge.notifyViewableChangeEvent();",
         "window.mraidbridge.fireReadyEvent();"});
}

void XPromoHTMLState::LoadHtml() {
    m_loadTimeLimit.Stop();
    m_webView->UpdateFrame();
    InitHtmlUI();
}

// Calls functions of the injected control script, so it must not run before that script has
// succeeded. A timer of 0 or below gets no button of its kind; a close timer of 5 sends
// `setTimeInitial(5);` and `setCloseTimeRemaining(5);` before the countdown starts.
void XPromoHTMLState::InitHtmlUI() {
    if (m_closeButtonTimer > 0) {
        Run({fmt::format("setTimeInitial({});", m_closeButtonTimer),
             fmt::format("setCloseTimeRemaining({});", m_closeButtonTimer), "startCloseTimer();", "initCloseTimer();"});
    }
    if (m_skipButtonTimer > 0) {
        Run({fmt::format("setSkipTimeInitial({});", m_skipButtonTimer),
             fmt::format("setSkipTimeRemaining({});", m_skipButtonTimer), "startSkipTimer();", "initSkipTimer();"});
    }
    // A creative with its own call to action would otherwise show two.
    if (!m_hasCTA) Run({"initCTAButton();"});
    Run({"initInfoButton();"});
    // After a further navigation this leaves a running count alone, while the page's own timers
    // begin anew.
    CreateDurationCounter();
}

// Ends only this stage: the ad goes on to the next one, if there is any.
void XPromoHTMLState::GiveUp(const std::string& reason) {
    Platform::Log::Warning("A promotion's page is skipped: {}", reason);
    OnSkipped();
}

// Other paths are ignored.
void XPromoHTMLState::OnMessage(Orlinde&, const OrlindeMessage& message) {
    if (message.path == "close_ad") return OnExit();
    if (message.path == "skip_ad") return OnSkipped();
    if (message.path == "open_info") return GoToPrivateURL();
    if (message.path == "cta_clicked") return OnUrlOpened(m_click_url, false);
}

void XPromoHTMLState::OnMraidMessage(Orlinde&, const OrlindeMessage& message) {
    // The campaign decides where a click leads, not the page.
    if (message.path == "open") OnUrlOpened(m_click_url, false);
}

void XPromoHTMLState::OnUrlOpened(const std::string& url, bool isInfo) {
    XPromoState::OnUrlOpened(url, isInfo);
    // The base call comes first because it decides whether a link is open. If none is, the timers
    // must keep running, as no return from a link would restart them.
    if (IsLinkOpen()) StopWebView();
}

// Counterpart of `StartWebView`: what is halted here, in the page and in the stage, has to be
// resumed there.
void XPromoHTMLState::StopWebView() {
    Run({"stopTimer();", "stopSkipTimer();"});
    EnableDurationTimer(false);
    m_webView->TQPauseHook(false);
}

void XPromoHTMLState::StartWebView() {
    // With neither fade nor edge the page stands in place from the first step; the duration only
    // delays the end of the routine.
    m_webView->Show({.fade = false, .edge = Orlinde::Edge::None, .duration = 0.4f});
    Run({"startSkipTimer();", "startCloseTimer();"});
    m_touchCounter->ResetHeatMap();
    EnableDurationTimer(true);
    m_webView->UpdateFrame();
    // The `?.` lets this pass on a page that has no element called "vid".
    m_webView->AddJavaScript("document.getElementById('vid')?.play();");
    m_webView->TQPauseHook(true);
}

void XPromoHTMLState::OnEnding() {
    // The touch counter sits on the same object and goes with it.
    if (m_webView) m_webView->Object().Destroy();
    if (m_background) m_background->Destroy();
}

// `added` runs only if the script succeeds, so it may rely on what the script defines. A script
// that fails gives up the stage.
void XPromoHTMLState::Inject(std::string_view scriptName, void (XPromoHTMLState::*added)()) {
    const auto onResult = [this, added](const Engine::WebView::ScriptResult& result) {
        result.succeeded ? (this->*added)() : GiveUp(result.text);
    };
    m_webView->AddJavaScript(Engine::Assets::Get().ReadFile(ResourcePath(scriptName) + ".js"),
                             Engine::Bind(this, onResult));
}

void XPromoHTMLState::Run(std::initializer_list<std::string> statements) {
    for (const std::string& statement : statements) m_webView->EvaluateJavaScript(statement);
}

}  // namespace TQXPromo::UI
