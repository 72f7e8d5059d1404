/*
 * Holds the numbers that tune the fixed step, and the layer pairs across which neither bodies nor
 * triggers react to each other.
 */
#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The "Physics" document.
struct PhysicsSettings {
    static void Describe(Fields<PhysicsSettings>& fields) {
        fields.Field("gravity", &PhysicsSettings::gravity)
            .Field("solverIterations", &PhysicsSettings::solverIterations)
            .Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
    }

    bool LayersMeet(int a, int b) const {
        // The order within a pair does not matter: {3, 1} also parts layers 1 and 3. An entry
        // without exactly two numbers is ignored.
        return std::ranges::none_of(ignoredLayerPairs, [&](const std::vector<int>& pair) {
            return pair.size() == 2 && std::minmax(pair[0], pair[1]) == std::minmax(a, b);
        });
    }

    Vec3 gravity{0, -9.81f, 0};
    int solverIterations = 10;
    std::vector<std::vector<int>> ignoredLayerPairs;
};

}  // namespace Engine
