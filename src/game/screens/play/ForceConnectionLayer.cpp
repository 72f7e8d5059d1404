/*
 * Holds back the first press of a stage until CheckCanPlay agrees, then hides itself; a reset or a
 * won stage puts it back.
 */
#include "game/screens/play/ForceConnectionLayer.h"

#include "core/facade/Tarvok.h"
#include "game/stage/GameplayEvents.h"
#include "gameplay_kit/components/TouchArea.h"

namespace Trackmire {

using TQGameplay::TouchArea;

REGISTER_COMPONENT(ForceConnectionLayer);

void ForceConnectionLayer::OnCreated() {
    GameplayEvents::Get().ResetLevelEvent.Add(this, &ForceConnectionLayer::HandleReset);
    GameplayEvents::Get().LevelComplete.Add(this, &ForceConnectionLayer::HandleReset);
}

void ForceConnectionLayer::OnPointerDown(const Engine::PointerEvent&) {
    if (!Tarvok::CheckCanPlay()) return;
    Object().SetActive(false);
    // Sent on by hand, so the press that removes the layer also counts as touch input.
    TouchArea::SendInputEvent(TouchArea::PressType::DOWN);
}

}  // namespace Trackmire
