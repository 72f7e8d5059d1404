/*
 * Ties an SDL window to the running app. WaitForNextFrame paces the main loop, PollEvents turns
 * SDL's events into queued input and reported window events, and Draw paints a frame and copies it
 * to the window. Layout is measured afresh from the window in each step that needs it, so that
 * input, Screen and the copied picture agree on where the game lies. The minimised flag set by
 * PollEvents slows the pacing and stops the drawing.
 */
#include "engine/render/display/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/internal/Display.h"
#include "engine/render/internal/FramePainter.h"
#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Runtime.h"
#include "engine/scene/loop/Screen.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 SMALLEST_SIZE{135, 240};
constexpr glm::ivec2 WIDEST_ASPECT{3, 4};
constexpr glm::ivec2 USUAL_ASPECT{9, 16};
constexpr float BASE_DPI = 160;
constexpr int DEFAULT_FRAME_RATE = 60;
constexpr int MINIMISED_FRAME_RATE = 10;
constexpr Color BAR_COLOR{0.08f, 0.09f, 0.18f};

/// Where the game lies within the window, in pixels.
struct Layout {
    explicit Layout(SDL_Window* window) {
        glm::ivec2 points;
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        size = glm::max(size, 1);
        pixelsPerPoint = static_cast<float>(size.y) / static_cast<float>(std::max(points.y, 1));
        // The limit is 3:4 rounded up to a whole pixel. A 1600x1200 drawable exceeds 900, so the
        // game becomes 675 wide with left at 462. Up to the limit the game fills the window.
        if (size.x > (size.y * WIDEST_ASPECT.x + WIDEST_ASPECT.y - 1) / WIDEST_ASPECT.y) {
            const int width = std::max(size.y * USUAL_ASPECT.x / USUAL_ASPECT.y, 1);
            left = (size.x - width) / 2;
            size.x = width;
        }
    }

    // SDL counts points down from the window's top left, the game counts pixels up from its own
    // bottom left. The half takes the middle of the point. With two pixels per point, a height of
    // 1920 and no bars, point (10, 20) becomes (21, 1879).
    Vec2 ToScreen(int x, int y) const {
        const Vec2 pixel = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
        return {pixel.x - static_cast<float>(left), static_cast<float>(size.y) - pixel.y};
    }

    void ApplyTo(Screen& screen) const {
        screen.width = size.x;
        screen.height = size.y;
        screen.dpi = BASE_DPI * pixelsPerPoint;
    }

    glm::ivec2 size{1};
    int left = 0;
    float pixelsPerPoint = 1;
};

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;  // held, it repeats
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return event.repeat ? std::nullopt : std::optional(Key::Enter);
        case SDLK_F12: return event.repeat ? std::nullopt : std::optional(Key::F12);
        default: return std::nullopt;
    }
}

void QueueInput(const SDL_Event& event, const Layout& layout) {
    Input& input = Input::Get();
    if (event.type == SDL_MOUSEMOTION) {
        input.QueueMove(layout.ToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = layout.ToScreen(event.button.x, event.button.y);
        const bool onBars = position.x < 0 || position.x >= static_cast<float>(layout.size.x);
        // Only a press is refused on the bars. Moves and releases pass, so a drag that leaves the
        // game can still end.
        if (!onBars) input.QueuePress(position);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.QueueRelease(layout.ToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
        // A repeated Escape goes on to KeyOf instead, which gives nothing for it.
        input.QueueBack();
    } else if (event.type == SDL_KEYDOWN) {
        if (const auto key = KeyOf(event.key)) input.QueueKey({*key});
    } else if (event.type == SDL_TEXTINPUT) {
        input.QueueKey({Key::Text, event.text.text});
    }
}

std::optional<WindowEvent> ToWindowEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return WindowEvent::CloseRequested;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
        default: return std::nullopt;
    }
}

}  // namespace

// The order of members matters: the painter makes OpenGL calls as it is built, so display's
// context must exist before it and outlive it.
struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : display(Display::Kind::Desktop, options.title, options.size), paced(options.paced) {}

    Display display;
    FramePainter painter;
    bool paced;
    bool minimised = false;
    std::optional<Clock::time_point> lastFrame;
    Clock::time_point due;
};

Window::Window(const WindowOptions& options) : m_parts(std::make_unique<Parts>(options)) {
    SDL_SetWindowMinimumSize(m_parts->display.Handle(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    SDL_GL_SetSwapInterval(options.paced ? 1 : 0);
    // SDL may start with text input on. PollEvents switches it on once Input asks for it.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::Attach() {
    Layout(m_parts->display.Handle()).ApplyTo(Screen::Get());
    FrameEvents::Get().Draw.Add(this, &Window::Draw);
}

std::vector<WindowEvent> Window::PollEvents() {
    SDL_Window* window = m_parts->display.Handle();
    if (Input::IsTextInputOn() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextInputOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Pumped before measuring, so that the layout has the size a pending resize brings when it
    // places the events below.
    SDL_PumpEvents();
    const Layout layout(window);
    layout.ApplyTo(Screen::Get());

    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        QueueInput(event, layout);
        if (const auto reported = ToWindowEvent(event)) events.push_back(*reported);
    }
    // SDL's own "restored" also follows a maximised window, and is missing when a minimised one is maximised.
    const bool minimised = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(m_parts->minimised, minimised) != minimised) {
        events.push_back(minimised ? WindowEvent::Minimised : WindowEvent::Restored);
    }
    return events;
}

// The first call has no earlier frame to measure from and returns one period. With a period of 20
// ms and a frame due at 100, waking at 105 makes the next one due at 120, but waking at 130 makes
// it due at 150.
double Window::WaitForNextFrame() {
    Parts& parts = *m_parts;
    const int target = Screen::Get().targetFrameRate > 0 ? Screen::Get().targetFrameRate : DEFAULT_FRAME_RATE;
    const auto period = Clock::duration(std::chrono::seconds(1)) / (parts.minimised ? MINIMISED_FRAME_RATE : target);
    // Draw swaps no buffers while minimised, so nothing else would hold the loop back. The sleep
    // then applies even when unpaced.
    if (parts.paced || parts.minimised) std::this_thread::sleep_until(parts.due);

    const Clock::time_point now = Clock::now();
    // Frames keep to their beat, but a late one is not made up for.
    parts.due = now - parts.due > period || now < parts.due ? now + period : parts.due + period;
    const Clock::time_point last = std::exchange(parts.lastFrame, now).value_or(now - period);
    return std::chrono::duration<double>(now - last).count();
}

bool Window::IsMinimised() const {
    return m_parts->minimised;
}

void Window::Draw() {
    if (m_parts->minimised) return;
    SDL_Window* window = m_parts->display.Handle();
    const Layout layout(window);
    m_parts->painter.Draw();

    // Only the draw target changes, as the blit reads from the framebuffer that the painter left
    // bound. The picture is copied even when nothing changed, because a swap leaves the back
    // buffer undefined.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (layout.left > 0) {
        glClearColor(BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), layout.left, 0, layout.left + layout.size.x,
                      layout.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine
