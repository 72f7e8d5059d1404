#pragma once

#include <deque>

#include "engine/math/Math.h"
#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace Engine {

/// The pointer, which stands for one finger, and the back key. Positions are screen pixels.
class Input : public AppState<Input> {
public:
    static Vec2 PointerPosition() { return Get().m_position; }
    static bool PointerHeld() { return Get().m_held; }
    /// Each is true for one frame, and never both in the same one.
    static bool PointerPressed() { return Get().m_pressed; }
    static bool PointerReleased() { return Get().m_released; }

    /// For the window and for tests. What is queued takes effect from the next frame on.
    void QueueMove(Vec2 position) { m_queue.push_back({Kind::Move, position}); }
    void QueuePress(Vec2 position) { m_queue.push_back({Kind::Press, position}); }
    void QueueRelease(Vec2 position) { m_queue.push_back({Kind::Release, position}); }
    void QueueBack() { m_queue.push_back({Kind::Back, {}}); }

    Event<> BackPressed;

private:
    friend class Runtime;

    enum class Kind { Move, Press, Release, Back };
    struct Queued {
        Kind kind;
        Vec2 position;
    };

    void BeginFrame();

    std::deque<Queued> m_queue;
    Vec2 m_position{0};
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
};

}  // namespace Engine
