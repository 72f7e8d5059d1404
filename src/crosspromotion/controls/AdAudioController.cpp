/*
 * Flips the sound state of an ad, shows the one of two objects that matches it, and passes the new
 * state on as an event.
 */
#include "crosspromotion/controls/AdAudioController.h"

#include "crosspromotion/display/XPromoDisplayDriverEvents.h"

namespace TQXPromo::UI {

REGISTER_COMPONENT(AdAudioController);

void AdAudioController::Describe(Engine::Fields<AdAudioController>& fields) {
    fields.Field("AudioOnGB", &AdAudioController::m_AudioOnGB);
    fields.Field("AudioOffGB", &AdAudioController::m_AudioOffGB);
    fields.Operation("ToggleAudio", &AdAudioController::ToggleAudio);
}

void AdAudioController::ToggleAudio() {
    // Flipped first, so the objects and the event agree: the first press hides m_AudioOnGB and
    // sends false.
    m_isAudioEnabled = !m_isAudioEnabled;
    m_AudioOnGB->SetActive(m_isAudioEnabled);
    m_AudioOffGB->SetActive(!m_isAudioEnabled);
    Events::XPromoDisplayDriverEvents::SendOnAudioButtonClickedEvent(m_isAudioEnabled);
}

}  // namespace TQXPromo::UI
