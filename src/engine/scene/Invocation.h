#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets/FieldReaders.h"

namespace Engine {

/// A call of a named operation that is set up in an asset: by a button, a clip's event or a trigger. It is written as
/// "Operation", or as {"call": "Operation", "target": "ObjectName", "argument": 3}.
struct Invocation {
    /// Goes to the nearest object that declares the operation, from the target (or else `sender`) upward. Every object
    /// understands "SetActive" and "Destroy". Throws AssetError when nobody does.
    void Invoke(SceneObject& sender) const { Invoke(sender, argument); }
    /// With that argument in place of its own.
    void Invoke(SceneObject& sender, const Platform::Json& givenArgument) const;

    std::string operation;
    std::string target;
    Platform::Json argument;
};

/// Written as one invocation or a list of them.
struct Invocations {
    void Invoke(SceneObject& sender) const;
    /// Each with that argument in place of its own, as a text field passes what was typed.
    void Invoke(SceneObject& sender, const Platform::Json& givenArgument) const;

    std::vector<Invocation> calls;
};

void ReadField(const Platform::Json& json, Invocation& value, const FieldContext& context);
void ReadField(const Platform::Json& json, Invocations& value, const FieldContext& context);

}  // namespace Engine
