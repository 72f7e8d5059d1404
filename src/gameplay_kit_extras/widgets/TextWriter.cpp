/*
 * Types a message in a routine that appends one step at a time to whatever the text component
 * shows, with a pause after each. The whole message stays in `m_message`, so `FinishMessage` can
 * show it at any moment.
 */
#include "gameplay_kit_extras/widgets/TextWriter.h"

#include "core/audio/AudioSoundList.h"
#include "core/facade/Tarvok.h"
#include "core/utils/Utf8.h"
#include "engine/ui/Text.h"

namespace TQGameplay {

REGISTER_COMPONENT(TextWriter);

void TextWriter::Describe(Engine::Fields<TextWriter>& fields) {
    fields.Field("letterPause", &TextWriter::m_letterPause)
        .Field("textComp", &TextWriter::m_textComp)
        .Field("sound", &TextWriter::m_sound)
        .Operation("FinishMessage", &TextWriter::FinishMessage)
        .Operation("ClearMessage", &TextWriter::ClearMessage);
}

void TextWriter::OnCreated() {
    // A text set in the scene takes precedence over the one on this object.
    if (!m_textComp) m_textComp = Object().GetComponent<Engine::Text>();
}

void TextWriter::SetText(std::string text, Engine::Action callback) {
    // Stops the old routine first, or two of them would append to the same text.
    StopAllRoutines();
    ClearMessage();
    m_message = std::move(text);
    StartRoutine(TypeText(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_textComp->SetText(m_message);
}

void TextWriter::ClearMessage() {
    m_textComp->SetText({});
}

Engine::Routine TextWriter::TypeText(Engine::Action callback) {
    for (size_t typed = 0; typed < m_message.size();) {
        const size_t length = NextStepLength(std::string_view(m_message).substr(typed));
        m_textComp->SetText(m_textComp->GetText() + m_message.substr(typed, length));
        typed += length;
        if (m_sound) Tarvok::PlaySFX(TQAudio::Sounds().Talk);
        // Carries over to the next message, so the first step of a message may be silent or
        // voiced.
        m_sound = !m_sound;
        co_await Engine::WaitForSeconds(m_letterPause);
    }
    // An empty message gets here without a pause.
    Engine::CallOnce(callback);
}

/// The bytes of one character, or of a whole "<b>...</b>".
size_t TextWriter::NextStepLength(std::string_view rest) const {
    size_t lastCharacter = 0;
    if (m_textComp->IsRichText() && rest.size() > 2 && rest[0] == '<' && rest[2] == '>') {
        // In "<b>Hi</b>!" the closing tag starts at 5, so its ">" is at 8, and taking that
        // character makes a step of 9 bytes. Without a closing tag the "<" is typed alone.
        const size_t closing = rest.find(std::string{'<', '/', rest[1]}, 2);
        if (closing != std::string_view::npos && closing + 3 < rest.size()) lastCharacter = closing + 3;
    }
    std::string_view after = rest.substr(lastCharacter);
    TQCore::Utils::TakeCodePoint(after);
    return rest.size() - after.size();
}

}  // namespace TQGameplay
