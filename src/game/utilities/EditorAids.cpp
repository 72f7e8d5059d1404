/*
 * Registers the brush settings as a component and ties each member to a field name; there is no
 * other behaviour here.
 */
#include "game/utilities/EditorAids.h"

namespace Trackmire {

REGISTER_COMPONENT(PlacementTool);

void PlacementTool::Describe(Engine::Fields<PlacementTool>& fields) {
    // Starting values come from the struct's initialisers. Both masks start at -1, which has every
    // bit set, and the three enumerations start at their first value: Disc, Surface and Up.
    fields.Field("spawnTime", &PlacementTool::spawnTime)
        .Field("maxSpawnAttempts", &PlacementTool::maxSpawnAttempts)
        .Field("maxIterations", &PlacementTool::maxIterations)
        .Field("size", &PlacementTool::size)
        .Field("sizeIncrease", &PlacementTool::sizeIncrease)
        .Field("density", &PlacementTool::density)
        .Field("mask", &PlacementTool::mask)
        .Field("layersToCheckContact", &PlacementTool::layersToCheckContact)
        .Field("handleColour", &PlacementTool::handleColour)
        .Field("editorOptions", &PlacementTool::editorOptions)
        .Field("spawnOptions", &PlacementTool::spawnOptions)
        .Field("handleShape", &PlacementTool::handleShape)
        .Field("spawnOrigin", &PlacementTool::spawnOrigin)
        .Field("rotationDirection", &PlacementTool::rotationDirection);
}

}  // namespace Trackmire
