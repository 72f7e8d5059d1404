#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/assets/Fields.h"

namespace Engine {

class MeshLevels;

/// Round shapes stand along y. Quad and Disc lie flat and face up. docs/drawing.md has each one's parameters.
enum class Shape { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Torus, Quad, Disc, Lathe, Prism };

constexpr auto EnumNames(Shape) {
    return std::array{"Box",   "RoundedBox", "Sphere", "Capsule", "Cylinder", "Cone",
                      "Torus", "Quad",       "Disc",   "Lathe",   "Prism"};
}

/// A shape by its parameters, centred on the origin. Its triangles are made when it is first drawn, and are shared by
/// all meshes with the same parameters.
struct Mesh {
    static void Describe(Fields<Mesh>& fields);

    std::shared_ptr<const MeshLevels> Levels() const;
    bool operator==(const Mesh&) const = default;

    Shape shape = Shape::Box;
    Vec3 size{1};              ///< of the bounding box; for Lathe and Prism, a scale on `points`
    float rounding = 0.1f;     ///< RoundedBox: the radius of the edges
    float taper = 1;           ///< Cylinder, Capsule: the top's width over the bottom's
    float hole = 0;            ///< Disc: the inner radius over the outer
    float arc = 360;           ///< round shapes: the degrees that they sweep, centred on +z
    int32_t sides = 0;         ///< round shapes: so many flat faces instead of a smooth surface
    std::vector<Vec2> points;  ///< Lathe: (radius, y) from bottom to top. Prism: an outline in (x, y), extruded along z
};

/// A shape's name, or a table.
void ReadField(const Platform::Json& json, Mesh& value, const FieldContext& context);

}  // namespace Engine
