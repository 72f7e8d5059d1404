/*
 * Reads a state either from a clip's path or from a table that mixes the state's own fields with
 * those of a clip written in place. The state's fields are taken out of a copy of the table, and
 * what remains must then be the clip.
 */
#include "engine/animation/AnimatorState.h"

namespace Engine {

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Field("to", &AnimatorTransition::to)
        .Field("if", &AnimatorTransition::parameter)
        .Field("equals", &AnimatorTransition::equals)
        .Field("above", &AnimatorTransition::above)
        .Field("below", &AnimatorTransition::below)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("fade", &AnimatorTransition::fade);
}

void ReadField(const Platform::Json& json, AnimatorState& state, const FieldContext& context) {
    // Starts from the defaults, so nothing of an earlier state, such as its transitions, survives
    // a second reading.
    state = {};
    if (json.Is<std::string>()) return ReadField(json, state.clip, context);

    Platform::JsonTable rest = ExpectTable(json);
    const auto take = [&](const char* name, auto& value) {
        if (const Platform::Json* member = json.Find(name)) ReadField(*member, value, context);
        return rest.Erase(name);
    };
    take("clip", state.clip);
    take("target", state.target);
    take("speed", state.speed);
    take("transitions", state.transitions);
    // Shorthand for a transition at the end of the clip. It is added behind the listed ones, which
    // are tried first and so take precedence.
    if (std::string next; take("next", next)) state.transitions.push_back({.to = next, .exitTime = 1.0f});

    if (state.clip && !rest.empty()) throw AssetError(rest.begin()->first + ": not allowed beside \"clip\"");
    if (!state.clip) ReadField(rest, state.clip, context);
}

}  // namespace Engine
