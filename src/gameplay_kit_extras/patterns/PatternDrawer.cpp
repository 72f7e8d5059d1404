/*
 * Creates the lines once, on the first frame, from the values the movements hold then; later
 * changes to them are not followed here.
 */
#include "gameplay_kit_extras/patterns/PatternDrawer.h"

#include "engine/render/renderers/LineRenderer.h"
#include "gameplay_kit_extras/patterns/PatternMovement.h"

namespace TQGameplay {

REGISTER_COMPONENT(PatternDrawer);

void PatternDrawer::OnFirstFrame() {
    for (const PatternMovement* movement : Object().GetComponents<PatternMovement>()) {
        // For the other types these two values are not positions.
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) continue;
        if (Engine::LineRenderer* line = CreateLine()) line->SetPositions({movement->Initial(), movement->End()});
    }
}

}  // namespace TQGameplay
