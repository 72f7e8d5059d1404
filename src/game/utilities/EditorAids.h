#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// Marks a field that an editor fills in by itself. It does nothing at run time.
struct AutohookAttribute {};

/// The settings of an editor's brush that scatters templates over surfaces. It does nothing at run time.
struct PlacementTool final : Engine::Component {
    enum class HandleShape { Disc, Square };
    enum class SpawnOrigin { Surface, Centre };
    enum class RotationDirection { Up, SurfaceNormal };

    static void Describe(Engine::Fields<PlacementTool>& fields);

    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    int maxIterations = 50;
    float size = 1;
    float sizeIncrease = 0.1f;
    float density = 1;
    int32_t mask = -1;
    int32_t layersToCheckContact = -1;
    Engine::Color handleColour{1, 0, 0, 1};
    bool editorOptions = true;
    bool spawnOptions = true;
    HandleShape handleShape{};
    SpawnOrigin spawnOrigin{};
    RotationDirection rotationDirection{};
};

}  // namespace Trackmire
