#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/SceneView.h"

namespace Engine {

/// Finds the part of the screen that differs from the last frame's, so that only that part need be drawn again.
/// Whatever it cannot place, such as a camera that moved, changes the whole screen.
class ChangedArea {
public:
    using Views = std::vector<std::pair<SceneView, Rect>>;

    /// A box of pixels (x, y, width and height) that holds every change since the frame last remembered and reaches
    /// `margin` pixels beyond, or none when nothing has changed.
    std::optional<glm::ivec4> Since(const Views& views, const DrawList& overlay, glm::ivec2 screen, int margin) const;
    /// Keeps this frame, once drawn, to be compared with the next.
    void Remember(Views views, const DrawList& overlay, glm::ivec2 screen);

    /// The next frame is drawn whole.
    void Forget() { m_last.reset(); }

private:
    struct Frame {
        Views views;
        DrawList overlay;
        std::vector<uint32_t> textureVersions;  // of every batch of every list, in order
        glm::ivec2 screen;
    };

    std::optional<Frame> m_last;
};

}  // namespace Engine
