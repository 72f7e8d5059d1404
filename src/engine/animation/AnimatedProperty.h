#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "platform/data/Json.h"

namespace Engine {

class SceneObject;

/// Something about an object that a clip can drive. Whatever its type, its value is carried as four numbers.
struct AnimatedProperty {
    enum class Kind {
        Smooth,
        Relative,  ///< keys count from the value that the object had before it was first animated
        Switch,    ///< jumps from key to key, and is set only then, so that code may change it in between
    };

    /// Throws AssetError when there is none of that name.
    static const AnimatedProperty& Named(std::string_view name);

    std::string_view name;
    Vec4 (*read)(const Platform::Json& json);
    Vec4 (*get)(SceneObject& object);
    void (*set)(SceneObject& object, Vec4 value);
    Kind kind = Kind::Smooth;
};

}  // namespace Engine
