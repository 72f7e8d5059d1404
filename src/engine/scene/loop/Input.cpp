#include "engine/scene/loop/Input.h"

#include <algorithm>

#include "engine/scene/lifetime/Callback.h"

namespace Engine {

bool Input::KeyPressed(Key key) {
    return std::ranges::any_of(KeyStrokes(), [key](const KeyStroke& stroke) { return stroke.key == key; });
}

void Input::BeginFrame() {
    m_pressed = m_released = false;
    m_strokes.clear();
    bool dragged = false;
    // A press or release ends the frame's input, so that a quick click is seen held for one frame.
    while (!m_queue.empty() && !m_pressed && !m_released) {
        const Queued next = m_queue.front();
        // Likewise a flick is seen held at its last position before it is let go.
        if (next.kind == Kind::Release && dragged) return;
        m_queue.pop_front();

        if (next.kind == Kind::Back) {
            Guarded("back key", [this] { BackPressed.Raise(); });
            continue;
        }
        if (next.kind == Kind::Key) {
            m_strokes.push_back(next.stroke);
            continue;
        }
        dragged = dragged || (m_held && next.position != m_position);
        m_position = next.position;
        m_pressed = next.kind == Kind::Press && !m_held;
        m_released = next.kind == Kind::Release && m_held;
        if (m_pressed || m_released) m_held = m_pressed;
    }
}

}  // namespace Engine
