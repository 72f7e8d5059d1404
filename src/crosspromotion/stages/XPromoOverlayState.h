#pragma once

#include "crosspromotion/display/XPromoState.h"

class TouchCounterRecorder;

namespace TQXPromo::UI {

class BaseTimerCount;

/// A stage that we draw ourselves: its content on a black overlay that stops game time, under our own controls.
class XPromoOverlayState : public XPromoState {
public:
    void OnStart() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

protected:
    XPromoOverlayState(StageSetup setup, std::string overlayName);

    virtual void CreateContent(Engine::SceneObject& overlay) = 0;

private:
    void OnEnding() override;
    void OnOverlayPause(bool paused);

    void CreateUI();
    void CreateCTA();
    void CreateSkipButton();
    void CreateCloseButton();
    void CreateInfoUI();
    BaseTimerCount& CreateCounter(std::string_view templateName, int seconds);

    std::string m_overlayName;
    Engine::Handle<Engine::SceneObject> m_overlay;
    Engine::Handle<TouchCounterRecorder> m_touchCounterRecorder;
    Engine::Handle<BaseTimerCount> m_skipCounterController;
    Engine::Handle<BaseTimerCount> m_closeCounterController;
};

}  // namespace TQXPromo::UI
