#pragma once

#include "crosspromotion/html/OrlindeMessage.h"
#include "crosspromotion/html/OrlindeSurface.h"
#include "engine/webview/WebView.h"

/// The in-app web view as the promotion ads use it: a page in a frame over everything else, and the page's messages.
class Orlinde final : public Engine::Component {
public:
    /// A view for a link is never seen. It hands its address to the player's browser, and asks to close if it cannot.
    enum class Purpose { Page, Link };
    using Edge = OrlindeSurface::Edge;
    using Entrance = OrlindeSurface::Entrance;
    using ScriptCallback = Engine::WebView::ScriptCallback;

    /// On an object of its own, which outlives scenes.
    static Orlinde& Create(std::string objectName, Purpose purpose);
    explicit Orlinde(Purpose purpose) : m_purpose(purpose) {}

    /// For the pages that are loaded from now on.
    static void SetAllowAutoPlay(bool allow);

    void SetShowSpinnerWhileLoading(bool show) { m_showSpinner = show; }
    void SetSpinnerText(std::string text) { m_spinnerText = std::move(text); }
    /// In pixels from the top left of the screen.
    void SetFrame(const Engine::Rect& frame);
    void UpdateFrame();

    /// A page's address is "file://" and its path.
    void Load(const std::string& url);
    void Show(Entrance entrance, Engine::Action completed = {});

    /// Both run the script in the present page. What is added is a library, whose value is of no interest.
    void AddJavaScript(const std::string& script, ScriptCallback completed = {});
    void EvaluateJavaScript(const std::string& script, ScriptCallback completed = {});

    /// These mean nothing on a desktop.
    static void SetAllowInlinePlay(bool /*allow*/) {}
    void SetAllowBackForwardNavigationGestures(bool /*allow*/) {}
    void SetShowToolbar(bool /*show*/, bool /*animated*/ = false, bool /*onTop*/ = true, bool /*adjustInset*/ = false) {
    }
    void TQPauseHook(bool /*paused*/) {}

    /// Whether the back key asks a view that is shown to close.
    bool backButtonEnabled = true;

    /// With the status and the address.
    Engine::Event<Orlinde&, int, const std::string&> OnPageFinished;
    Engine::Event<Orlinde&, const std::string&> OnPageFailed;
    Engine::Event<Orlinde&, const OrlindeMessage&> OnMessageReceived;
    Engine::Event<Orlinde&, const OrlindeMessage&> OnMessageMraidReceived;
    /// Answers whether the view may destroy itself; without it, it may.
    std::function<bool(Orlinde&)> OnShouldClose;

private:
    void OnCreated() override;
    void OnBackPressed();
    void OnMessage(const std::string& url);
    void RequestClose();

    Purpose m_purpose;
    Engine::Handle<OrlindeSurface> m_surface;  // none for a link
    Engine::Rect m_frame;
    Engine::Vec2 m_screenSizeOfFrame{1};
    bool m_showSpinner = false;
    std::string m_spinnerText;
};
