#pragma once

#include "engine/Engine.h"

namespace Engine {
class CanvasGroup;
class Text;
class WebView;
}  // namespace Engine

/// What is seen of a web view: the page's frame on a canvas of its own, its entrance and its spinner. It moves in real
/// time, and is hidden until `Show`.
class OrlindeSurface final : public Engine::Component {
public:
    enum class Edge { None, Top, Left, Bottom, Right };

    static void Describe(Engine::Fields<OrlindeSurface>& fields);

    Engine::WebView& Page() const { return *m_page; }

    /// In shares of the screen, from its bottom left.
    void SetArea(const Engine::Rect& area);
    /// How the page comes in, in real time.
    struct Entrance {
        bool fade = false;
        /// Slides in from there; None stays in place.
        Edge edge = Edge::None;
        float duration = 0;
    };

    void Show(Entrance entrance, Engine::Action completed);
    bool IsShown() const { return m_shown; }

    void ShowSpinner(std::string text);
    void HideSpinner() { m_spinner->SetActive(false); }

private:
    Engine::Routine Enter(Entrance entrance, Engine::Action completed);
    void Place();

    Engine::Handle<Engine::CanvasGroup> m_frame;
    Engine::Handle<Engine::WebView> m_page;
    Engine::Handle<Engine::SceneObject> m_spinner;
    Engine::Handle<Engine::Text> m_spinnerText;

    Engine::Rect m_area{0, 0, 1, 1};
    Engine::Vec2 m_slide{0};
    Engine::RoutineHandle m_entrance;
    bool m_shown = false;
};
