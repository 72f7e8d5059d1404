/*
 * Starts SDL's video system, then makes a window and its OpenGL ES 3.0 context, and reports a
 * failure of these steps as a DisplayError. The driver in use decides the size: on a desktop the
 * window is shrunk to the usable area, offscreen it keeps the size asked for.
 */
#include "engine/render/internal/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/display/DisplayError.h"
#include "engine/render/display/WindowSize.h"

namespace Engine {
namespace {

constexpr glm::ivec2 USUAL_SIZE{540, 960};

/// The size asked for, or the usual one, fitted to the usable part of the screen.
glm::ivec2 SizeOnTheDesktop(std::optional<glm::ivec2> wanted) {
    const glm::ivec2 size = wanted.value_or(USUAL_SIZE);
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return SizeThatFits(size, {desktop.w, desktop.h});
}

[[noreturn]] void Fail(std::string_view problem) {
    throw DisplayError(fmt::format("{} ({}).", problem, SDL_GetError()));
}

// Needs the video system running. Before that SDL gives a null name, from which no string_view can
// be made.
bool IsOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// Without a desktop SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNothing() {
    // A hint means that such a driver was asked for, so it is then accepted.
    return IsOffscreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Display::Video::Video(Kind kind) {
    // With these, SDL does not turn Ctrl+C into a quit event, and the click that focuses the
    // window also counts as a press.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_VideoInit(kind == Kind::Offscreen ? "offscreen" : nullptr) != 0) Fail("There is no display to draw on");
    if (kind == Kind::Desktop && FellBackOnNothing()) {
        // A constructor that throws gets no destructor call, so the video system is closed by
        // hand.
        SDL_VideoQuit();
        throw DisplayError("There is no display to draw on.");
    }
}

Display::Video::~Video() {
    SDL_VideoQuit();
}

Display::Display(Kind kind, const std::string& title, std::optional<glm::ivec2> size)
    : m_video(kind), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads the attributes while creating the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window itself needs no depth, as FramePainter draws into a surface of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // An offscreen window has no screen to fit.
    size = IsOffscreen() ? size.value_or(USUAL_SIZE) : SizeOnTheDesktop(size);
    m_window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y, flags));
    // Without a window the context stays null, so the one check below reports either failure.
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context) Fail("OpenGL ES 3.0 is needed, and the graphics driver does not offer it");
}

}  // namespace Engine
