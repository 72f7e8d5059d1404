#pragma once

#include "crosspromotion/display/XPromoState.h"

class TouchCounterRecorder;
struct OrlindeMessage;

namespace TQXPromo::UI {

/// An HTML page over the whole screen. Its controls are drawn inside the page by a script that the stage injects, and
/// report back as messages. A page that fails, or does not come up in time, is skipped.
class XPromoHTMLState final : public XPromoState {
public:
    static constexpr float LOAD_TIME_LIMIT = 15;

    using XPromoState::XPromoState;

    void OnStart() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

private:
    void OnEnding() override;

    void PreloadHTML();
    void CheckCallBacks();
    void OnPageFinished();
    void InitMraid();
    void LoadHtml();
    void InitHtmlUI();
    void GiveUp(const std::string& reason);
    void OnMessage(Orlinde& view, const OrlindeMessage& message);
    void OnMraidMessage(Orlinde& view, const OrlindeMessage& message);
    void StopWebView();
    void StartWebView();

    void Inject(std::string_view scriptName, void (XPromoHTMLState::*added)());
    /// Each runs by itself, so that one that throws does not stop the others.
    void Run(std::initializer_list<std::string> statements);

    Engine::Handle<Orlinde> m_webView;
    Engine::Handle<TouchCounterRecorder> m_touchCounter;
    Engine::Handle<Engine::SceneObject> m_background;
    Engine::RoutineHandle m_loadTimeLimit;
};

}  // namespace TQXPromo::UI
