#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/lifetime/Handle.h"

namespace Engine {

struct Mesh;

/// The triangles of a mesh at one level of detail. Seen from outside they run clockwise.
struct Geometry : Tracked {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    /// A full circle gets `sides` edges, a multiple of four.
    Geometry(const Mesh& mesh, int sides);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Engine
