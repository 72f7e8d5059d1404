#pragma once

#include "engine/math/Math.h"
#include "engine/scene/lifetime/AppState.h"

namespace Engine {

/// The area that the game is drawn in, in pixels from its lower left corner. The window keeps it up to date.
struct Screen : AppState<Screen> {
    static int Width() { return Get().width; }
    static int Height() { return Get().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static Rect SafeArea() { return {0, Get().bottomInset, Size().x, Size().y - Get().bottomInset - Get().topInset}; }

    int width = 540;
    int height = 960;
    float dpi = 160;
    float topInset = 0;
    float bottomInset = 0;
    int targetFrameRate = 60;
};

}  // namespace Engine
