/*
 * Keeps a stack of screens under one canvas. Each change that adds a screen creates it first and
 * then goes through DoScreenSwap, which trims the stack, appends the newcomer and hides the old
 * top. The root canvas must be set before a screen is created.
 */
#include "game/screens/stack/ScreenStack.h"

#include "engine/ui/Canvas.h"

namespace Trackmire {

using Engine::Template;

void StackedScreen::Describe(Engine::Fields<StackedScreen>& fields) {
    fields.Operation("OnBackPressed", &StackedScreen::OnBackPressed)
        .Operation("OnBlackClicked", &StackedScreen::OnBlackClicked);
}

void ScreenStack::SetRootCanvas(Engine::Canvas& canvas) {
    m_canvas = &canvas;
}

Engine::Vec2 ScreenStack::GetCanvasRefResolution() const {
    return m_canvas->ReferenceResolution();
}

Engine::Vec2 ScreenStack::GetCanvasResolution() const {
    return m_canvas->Size();
}

StackedScreen& ScreenStack::PushScreen(const Template& screen, ScreenPlacing placing) {
    StackedScreen& created = Create(screen, placing);
    // Keeping the full count destroys nothing; the old top is only hidden.
    DoScreenSwap(GetScreenStackCount(), &created);
    return created;
}

StackedScreen& ScreenStack::ReplaceScreen(const Template& screen, ScreenPlacing placing) {
    // Checked before Create, so that a refused replace leaves no stray instance on the canvas.
    Require(m_minimumSize);
    StackedScreen& created = Create(screen, placing);
    DoScreenSwap(GetScreenStackCount() - 1, &created);
    return created;
}

StackedScreen& ScreenStack::ReplaceScreenAtStackLevel(const Template& screen, int stackLevel) {
    Require(m_minimumSize);
    StackedScreen& created = Create(screen, {});
    DoScreenSwap(stackLevel, &created);
    return created;
}

void ScreenStack::PopScreen() {
    // With a minimum of 1, a pop needs two screens.
    Require(m_minimumSize + 1);
    DoScreenSwap(GetScreenStackCount() - 1, nullptr);
}

StackedScreen& ScreenStack::PushScreen(const std::string& path, ScreenPlacing placing) {
    return PushScreen(GetScreenModel(path), placing);
}

StackedScreen& ScreenStack::ReplaceScreen(const std::string& path, ScreenPlacing placing) {
    return ReplaceScreen(GetScreenModel(path), placing);
}

StackedScreen& ScreenStack::ReplaceScreenAtStackLevel(const std::string& path, int stackLevel) {
    return ReplaceScreenAtStackLevel(GetScreenModel(path), stackLevel);
}

StackedScreen& ScreenStack::Create(const Template& screen, ScreenPlacing placing) const {
    auto& created = screen.InstantiateAs<StackedScreen>(&m_canvas->Object());
    const StackedScreen* top = GetCurrentScreen();
    // Taking the top's sibling index slips the new screen in beneath it for drawing. In the stack
    // it still goes on top.
    if (placing.pushBehind && top) created.Object().SetSiblingIndex(top->Object().SiblingIndex());
    return created;
}

void ScreenStack::Require(int size) const {
    if (GetScreenStackCount() < size) throw std::logic_error("there are too few screens on the stack");
}

void ScreenStack::DoScreenSwap(int kept, StackedScreen* newScreen) {
    // Remembered before the loop, which may pop this very entry.
    const StackedScreen* prevScreen = GetCurrentScreen();
    // The clamp matters when an empty stack with minimum 0 is replaced: kept is then -1, and
    // without it the loop would pop from an empty vector.
    for (; GetScreenStackCount() > std::max(kept, 0); m_screenStack.pop_back()) {
        if (m_screenStack.back()) m_screenStack.back()->Object().Destroy();
    }
    if (newScreen) m_screenStack.emplace_back(newScreen);
    // A destroyed screen lasts until the end of the frame, so this also hides a popped or replaced
    // one at once.
    if (prevScreen) prevScreen->Object().SetActive(false);
}

}  // namespace Trackmire
