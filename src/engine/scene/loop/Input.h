#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace Engine {

/// The keys that the game hears, besides Escape as the back key. `Text` stands for whatever was typed.
enum class Key { Text, Backspace, Enter, F12 };

struct KeyStroke {
    Key key = Key::Text;
    /// UTF-8, for `Key::Text`.
    std::string text;
};

/// The pointer, which stands for one finger, the back key and typing. Positions are screen pixels.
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
    void QueueKey(KeyStroke stroke) { m_queue.push_back({Kind::Key, {}, std::move(stroke)}); }

    /// This frame's, in the order in which they came. Text comes only while text input is on.
    static const std::vector<KeyStroke>& KeyStrokes() { return Get().m_strokes; }
    static bool KeyPressed(Key key);

    /// Whether typing is wanted, as when a text field has the keyboard. The window hears what is typed only then.
    static bool IsTextInputOn() { return Get().m_textInput; }
    static void SetTextInput(bool on) { Get().m_textInput = on; }

    Event<> BackPressed;

private:
    friend class Runtime;

    enum class Kind { Move, Press, Release, Back, Key };
    struct Queued {
        Kind kind;
        Vec2 position;
        KeyStroke stroke;
    };

    void BeginFrame();

    std::deque<Queued> m_queue;
    std::vector<KeyStroke> m_strokes;
    bool m_textInput = false;
    Vec2 m_position{0};
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
};

}  // namespace Engine
