/*
 * Exposes the reveal of the continue button as a named operation that an animation can call.
 */
#include "game/screens/play/FTUE.h"

namespace Trackmire {

REGISTER_COMPONENT(FTUE);

void FTUE::Describe(Engine::Fields<FTUE>& fields) {
    fields.Field("continueButton", &FTUE::m_continueButton)
        .Operation("EnableContinueButton", &FTUE::EnableContinueButton);
}

}  // namespace Trackmire
