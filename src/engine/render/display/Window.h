#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/display/DisplayError.h"
#include "engine/scene/lifetime/Handle.h"

namespace Engine {

struct WindowOptions {
    std::string title;
    /// Without one it is 540x960, or as large as fits the desktop.
    std::optional<glm::ivec2> size;
    /// Off, frames follow each other as fast as they can be drawn.
    bool paced = true;
};

enum class WindowEvent { Minimised, Restored, FocusLost, FocusGained, CloseRequested };

/// The desktop window. A window wider than 3:4 shows the portrait game centred between bars. The main loop is:
///
///     window.Attach();
///     while (running) {
///         const double seconds = window.WaitForNextFrame();
///         for (WindowEvent event : window.PollEvents()) ...;
///         if (!window.IsMinimised()) runtime.Step(seconds);
///     }
class Window : public Tracked {
public:
    /// Needs no Runtime yet. Throws DisplayError, with a message for the player.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Gives the running app's Screen its size, and from now on shows each of that app's frames.
    void Attach();
    /// Hands the pointer, the keys (Escape as the back key) and typing to Input and the size to Screen, and returns
    /// the rest.
    std::vector<WindowEvent> PollEvents();
    /// Sleeps until a frame is due at Screen's target rate, and returns the seconds since the last call.
    double WaitForNextFrame();
    /// Nothing is drawn meanwhile.
    bool IsMinimised() const;

private:
    struct Parts;

    void Draw();

    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
