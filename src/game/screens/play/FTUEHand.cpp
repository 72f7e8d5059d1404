/*
 * Hides the hand on touch input of whatever press type, and lets a stage event show or hide it
 * again.
 */
#include "game/screens/play/FTUEHand.h"

#include "game/stage/GameplayEvents.h"
#include "gameplay_kit/components/TouchArea.h"

namespace Trackmire {

using TQGameplay::TouchArea;

REGISTER_COMPONENT(FTUEHand);

void FTUEHand::OnCreated() {
    TouchArea::Input().Add(this, [this](TouchArea::PressType) { ShowFTUEHand(false); });
    GameplayEvents::Get().ShowFTUEHand.Add(this, &FTUEHand::ShowFTUEHand);
    ShowFTUEHand(false);
}

}  // namespace Trackmire
