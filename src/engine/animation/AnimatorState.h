#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// A way out of a state, which is taken when all that it asks for holds.
struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string to;
    std::string parameter;  ///< must be other than 0, unless one of the three tests below is given
    std::optional<float> equals, above, below;
    std::optional<float> exitTime;  ///< normalised
    float fade = 0;                 ///< seconds
};

struct AnimatorState {
    std::shared_ptr<const AnimationClip> clip;  ///< never null
    std::string target;                         ///< the object that the clip plays on, if not the animator's own
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

/// A clip's path, or a table of the state's fields with either a "clip" or the clip's own fields.
void ReadField(const Platform::Json& json, AnimatorState& state, const FieldContext& context);

}  // namespace Engine
