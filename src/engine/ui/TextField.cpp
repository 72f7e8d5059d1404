/*
 * Edits text from key strokes while the field holds the keyboard, which one field at a time can
 * have. Focus takes it over and ends the edit of the field that had it, Update applies the strokes
 * and watches for a press elsewhere, and LateUpdate moves the caret's blinking on. The
 * placeholder, the text and the caret are brought up to date by Show, so a change of text or focus
 * is seen only after it has run.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/loop/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/data/Encoding.h"

namespace Engine {
namespace {

constexpr float CARET_BLINK_SECONDS = 0.5f;
/// Between the last letter and the caret, in canvas units.
constexpr float CARET_GAP = 2;

/// The field that has the keyboard.
struct KeyboardFocus : AppState<KeyboardFocus> {
    Handle<TextField> field;
};

bool IsControl(char byte) {
    // Without the cast, the bytes of non-ASCII characters would be negative where char is signed,
    // and would pass for control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == 0x7f;
}

/// Its first `count` characters, or all of it when `count` is 0.
std::string FirstCharacters(std::string text, size_t count) {
    if (count > 0) text.resize(Platform::Utf8PrefixSize(text, count));
    return text;
}

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields<TextField>& fields) {
    fields.Field("textComponent", &TextField::m_textComponent)
        .Field("caret", &TextField::m_caret)
        .Field("text", &TextField::m_text)
        .Field("placeholder", &TextField::m_placeholder)
        .Field("onEndEdit", &TextField::m_onEndEdit)
        .Field("characterLimit", &TextField::m_characterLimit)
        .Operation("SetText", &TextField::SetText);
}

void TextField::SetText(std::string text) {
    // A negative limit becomes 0, which means no limit.
    m_text = FirstCharacters(std::move(text), static_cast<size_t>(std::max(m_characterLimit, 0)));
    Show();
}

bool TextField::IsFocused() const {
    return KeyboardFocus::Get().field.Get() == this;
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // The other field has to end while it still holds the keyboard: without it EndEdit returns at
    // once, and its onEndEdit would not be called.
    if (TextField* other = KeyboardFocus::Get().field.Get()) other->EndEdit();
    KeyboardFocus::Get().field = this;
    Input::SetTextInput(true);
    m_caretTime = 0;
    Show();
}

void TextField::EndEdit() {
    if (!IsFocused()) return;
    // Given up before the event is sent, so that a handler can focus this field or another without
    // having that undone afterwards.
    ReleaseKeyboard();
    Show();
    m_onEndEdit.Invoke(Object(), Platform::Json(m_text));
}

void TextField::OnPointerDown(const PointerEvent&) {
    Focus();
}

void TextField::OnFirstFrame() {
    // Typed tags are to appear as letters and not as formatting.
    if (m_textComponent) m_textComponent->SetRichText(false);
    Show();
}

void TextField::Update() {
    if (!IsFocused()) return;
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        if (stroke.key == Key::Text) Type(stroke.text);
        if (stroke.key == Key::Backspace) Erase();
        // Strokes that come after Enter in the same frame are dropped.
        if (stroke.key == Key::Enter) return EndEdit();
    }
    // A press on a child without a listener climbs to this object, so it does not end the edit.
    if (Input::PointerPressed() && EventSystem::ListenerAt(Input::PointerPosition()) != &Object()) EndEdit();
}

void TextField::LateUpdate() {
    if (!IsFocused()) return;
    // Unscaled, so that the caret goes on blinking while the time scale is zero.
    m_caretTime += Time::UnscaledDeltaTime();
    Show();
}

void TextField::OnDisabled() {
    // Its edit is dropped, not ended: what it would call may be going away with it.
    if (IsFocused()) ReleaseKeyboard();
    Show();
}

// Works byte by byte, but tests for control characters and the limit only where a character
// starts. One that has been let in therefore gets all its bytes: with a limit of 5 and four
// characters present, both bytes of "é" are added and the next character is refused.
void TextField::Type(const std::string& text) {
    for (const char byte : text) {
        const bool startsACharacter = !Platform::IsUtf8Continuation(byte);
        if (startsACharacter && IsControl(byte)) continue;
        if (startsACharacter && m_characterLimit > 0 &&
            Platform::Utf8Length(m_text) >= static_cast<size_t>(m_characterLimit)) {
            return;
        }
        m_text += byte;
    }
}

// Removes one whole UTF-8 character: for "é" the loop takes the continuation byte and the last
// line the leading one. Empty text stays empty.
void TextField::Erase() {
    while (!m_text.empty() && Platform::IsUtf8Continuation(m_text.back())) m_text.pop_back();
    if (!m_text.empty()) m_text.pop_back();
}

void TextField::ReleaseKeyboard() {
    KeyboardFocus::Get().field = nullptr;
    Input::SetTextInput(false);
}

void TextField::Show() {
    const bool focused = IsFocused();
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !focused);
    if (m_textComponent) m_textComponent->SetText(m_text);
    if (!m_caret) return;
    // On for the first half of each second: 1.2 seconds leave 0.2, which shows the caret, and 1.7
    // leave 0.7, which hides it. Focus resets the time, so it shows at once.
    m_caret->Object().SetActive(focused && std::fmod(m_caretTime, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS);
    // Measured after SetText above, so that the caret follows the new text. Empty text counts as
    // no width.
    const float textWidth = m_textComponent && !m_text.empty() ? m_textComponent->PreferredSize().x : 0;
    m_caret->SetAnchoredPosition({textWidth + CARET_GAP, m_caret->AnchoredPosition().y});
}

}  // namespace Engine
