#pragma once

#include <vector>

#include "engine/Engine.h"

namespace Engine {
class Canvas;
}

namespace Trackmire {

/// Base of a full-screen screen. Unless they are overridden, both operations pop the stack that it is on.
class StackedScreen : public Engine::Component {
public:
    static void Describe(Engine::Fields<StackedScreen>& fields);

    virtual void OnBackPressed() { PopStack(); }
    virtual void OnBlackClicked() { PopStack(); }

private:
    virtual void PopStack() = 0;
};

/// Where a new screen goes in the stack.
struct ScreenPlacing {
    /// Drawn just beneath the screen that was on top, rather than over it.
    bool pushBehind = false;
};

/// Screens on a canvas, of which the top one shows. A new screen has had its created hook before the old one is
/// deactivated, and a screen that leaves the stack still hears events until the end of the frame.
class ScreenStack {
public:
    using Screens = std::vector<Engine::Handle<StackedScreen>>;

    void SetRootCanvas(Engine::Canvas& canvas);
    Engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    Engine::Vec2 GetCanvasRefResolution() const;
    Engine::Vec2 GetCanvasResolution() const;

    /// From the bottom up.
    const Screens& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    StackedScreen* GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back().Get(); }

    static Engine::Template GetScreenModel(std::string path) { return Engine::Template(std::move(path)); }

    /// A template without a screen throws.
    StackedScreen& PushScreen(const Engine::Template& screen, ScreenPlacing placing = {});
    StackedScreen& ReplaceScreen(const Engine::Template& screen, ScreenPlacing placing = {});
    /// Keeps the lowest `stackLevel` screens.
    StackedScreen& ReplaceScreenAtStackLevel(const Engine::Template& screen, int stackLevel);
    StackedScreen& ReplaceAllScreens(const Engine::Template& screen) { return ReplaceScreenAtStackLevel(screen, 0); }
    /// The screen beneath stays deactivated.
    void PopScreen();

    /// The same by resource path.
    StackedScreen& PushScreen(const std::string& path, ScreenPlacing placing = {});
    StackedScreen& ReplaceScreen(const std::string& path, ScreenPlacing placing = {});
    StackedScreen& ReplaceScreenAtStackLevel(const std::string& path, int stackLevel);
    StackedScreen& ReplaceAllScreens(const std::string& path) { return ReplaceScreenAtStackLevel(path, 0); }

protected:
    /// A replace throws unless the stack holds `minimumSize` screens, and a pop unless it leaves as many.
    explicit ScreenStack(int minimumSize) : m_minimumSize(minimumSize) {}
    ~ScreenStack() = default;

private:
    StackedScreen& Create(const Engine::Template& screen, ScreenPlacing placing) const;
    void Require(int size) const;
    /// Hides the top screen, destroys all above the lowest `kept`, and puts `newScreen`, if any, on top.
    void DoScreenSwap(int kept, StackedScreen* newScreen);

    int m_minimumSize;
    Engine::Handle<Engine::Canvas> m_canvas;
    Screens m_screenStack;
};

}  // namespace Trackmire
