/*
 * Lists the keys by which a mesh is read from JSON, and finds the triangles for its parameters in
 * the asset cache, where equal meshes meet under one key.
 */
#include "engine/render/mesh/Mesh.h"

#include <fmt/format.h>

#include "engine/render/mesh/MeshLevels.h"

namespace Engine {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Field("shape", &Mesh::shape)
        .Field("size", &Mesh::size)
        .Field("rounding", &Mesh::rounding)
        .Field("taper", &Mesh::taper)
        .Field("hole", &Mesh::hole)
        .Field("arc", &Mesh::arc)
        .Field("sides", &Mesh::sides)
        .Field("points", &Mesh::points);
}

std::shared_ptr<const MeshLevels> Mesh::Levels() const {
    // The key has to spell out all the parameters: two meshes that differ only in one left out
    // would share triangles. The points come last, as their number varies.
    std::string key = fmt::format("{} {} {} {} {} {} {} {} {}", static_cast<int>(shape), size.x, size.y, size.z,
                                  rounding, taper, hole, arc, sides);
    for (const Vec2 point : points) key += fmt::format(" {} {}", point.x, point.y);
    return Assets::Get().Cached<MeshLevels>(key, [this] { return std::make_shared<MeshLevels>(*this); });
}

void ReadField(const Platform::Json& json, Mesh& value, const FieldContext& context) {
    if (json.Is<std::string>()) {
        ReadField(json, value.shape, context);
    } else {
        FieldsOf<Mesh>().Read(&value, json, context);
    }
    // Checked after both branches, so the bare name "Prism" is refused as well, unless the value
    // already had three points.
    const size_t needed = value.shape == Shape::Prism ? 3 : value.shape == Shape::Lathe ? 2 : 0;
    if (value.points.size() < needed) ThrowExpected(fmt::format("a shape with at least {} points", needed), json);
}

}  // namespace Engine
