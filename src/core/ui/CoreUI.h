#pragma once

#include "engine/Engine.h"

namespace Engine {
class Canvas;
}

namespace TQCore::Interface {

/// The component of the first scene that supplies the framework's canvas and pop-up templates.
class CoreUIInterface final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CoreUIInterface>& fields);

    const Engine::Template& GetInfoPopUp() const { return m_infoPopUp; }
    const Engine::Template& GetForceConnectionPopUp() const { return m_forceConnectionPopUp; }
    const Engine::Template& GetIDFAPopUp() const { return m_idfaPopUp; }
    const Engine::Template& GetTarvokIDFAPopUp() const { return m_tarvokIDFAPopUp; }
    Engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    void SetCanvas(Engine::Canvas* canvas);
    void SetCanvasToDontDestroy();

private:
    Engine::Template m_infoPopUp;
    Engine::Template m_forceConnectionPopUp;
    Engine::Template m_idfaPopUp;
    Engine::Template m_tarvokIDFAPopUp;
    Engine::Handle<Engine::Canvas> m_canvas;
};

}  // namespace TQCore::Interface

namespace TQCore::UI {

/// Knows the canvas and shows the info pop-up. It does nothing without a delegate.
class CoreUI {
public:
    void Initialise(Interface::CoreUIInterface* del) { m_delegate = del; }
    /// False when there is no pop-up or canvas to show it on.
    bool ShowInfoPopUp(Engine::Action closedCallback, const std::string& overrideBodyText);
    /// Only the first time in a run that it can be shown: the next save tries again, and the player needs telling once.
    void ShowSaveFailure(const std::string& reason);
    /// Shows the address, or a mail address's recipient, so that the player can go there without us.
    void ShowCannotOpen(const std::string& url);
    Engine::Canvas* GetCanvas() const { return m_delegate ? m_delegate->GetCanvas() : nullptr; }
    void SetCanvas(Engine::Canvas* canvas);
    void SetCanvasDontDestroy();

private:
    Engine::Handle<Interface::CoreUIInterface> m_delegate;
    bool m_saveFailureShown = false;
};

}  // namespace TQCore::UI
