#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/assets/Fields.h"

namespace Engine {

/// How a surface looks: one flat colour, lit or not. A shared asset; a renderer can have a copy of its own.
struct Material {
    static void Describe(Fields<Material>& fields);

    /// The only property is "_Color"; another name throws.
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    /// With an alpha below 1 the surface is see-through and casts no shadow.
    Color color;
    bool lit = true;
    /// The strength of the highlight, from 0 for chalk to 1 for polished metal.
    float gloss = 0;

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
