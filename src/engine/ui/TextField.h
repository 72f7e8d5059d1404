#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Invocation.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

class RectTransform;
class Text;

/// A line that the player types into. A click gives it the keyboard, with a blinking caret at the end of its text;
/// Enter, or a press anywhere else, hands the keyboard back and calls `onEndEdit` with the text. One field at a time
/// has the keyboard. Its `Text` shows what was typed as it stands, without rich text.
///
///     "TextField": {"textComponent": "Value", "text": "12", "placeholder": "Hint", "onEndEdit": "OnSnapEdited"}
class TextField final : public Component, public IPointerListener {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    bool IsFocused() const;
    /// Takes the keyboard from whichever field has it, which ends that one's edit.
    void Focus();
    /// Nothing happens unless it has the keyboard.
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisabled() override;

    void Type(const std::string& text);
    void Erase();
    void ReleaseKeyboard();
    void Show();

    Handle<Text> m_textComponent;
    Handle<RectTransform> m_caret;
    Handle<SceneObject> m_placeholder;
    Invocations m_onEndEdit;
    std::string m_text;
    /// In characters; none when 0.
    int32_t m_characterLimit = 0;
    float m_caretTime = 0;
};

}  // namespace Engine
