/*
 * Reads operation calls from asset data and carries them out on scene objects. ReadField accepts
 * the short and the long form of a call, and Invoke later resolves the target by name, starting
 * from the sender. A list runs its calls in order.
 */
#include "engine/scene/Invocation.h"

#include <fmt/format.h>

namespace Engine {

using Platform::Json;

void Invocation::Invoke(SceneObject& sender, const Json& givenArgument) const {
    SceneObject& addressee = target.empty() ? sender : *ReadReference(target, {&sender});
    // The two built-in operations are matched before the search, so a component's operation of the
    // same name is not reached from here.
    if (operation == "Destroy") return addressee.Destroy();
    if (operation == "SetActive") {
        bool active = false;
        ReadField(givenArgument, active, {});
        return addressee.SetActive(active);
    }
    // Stops at the first object where some component took the call; ancestors beyond it are not
    // asked.
    for (SceneObject* object = &addressee; object; object = object->Parent()) {
        if (object->SendMessage(operation, givenArgument)) return;
    }
    throw AssetError(fmt::format("nothing at or above {} has the operation \"{}\"", addressee.Path(), operation));
}

void Invocations::Invoke(SceneObject& sender) const {
    for (const Invocation& call : calls) {
        // Tested before each call, because an earlier one may have destroyed the sender.
        if (sender.IsAlive()) call.Invoke(sender);
    }
}

void Invocations::Invoke(SceneObject& sender, const Json& givenArgument) const {
    for (const Invocation& call : calls) {
        if (sender.IsAlive()) call.Invoke(sender, givenArgument);
    }
}

void ReadField(const Json& json, Invocation& value, const FieldContext& context) {
    // Clears what an earlier read left, since fields absent from the table are not assigned below.
    value = {};
    if (json.Is<std::string>()) return ReadField(json, value.operation, context);
    for (const auto& [name, member] : ExpectTable(json)) {
        if (name == "call") {
            ReadField(member, value.operation, context);
        } else if (name == "target") {
            ReadField(member, value.target, context);
        } else if (name == "argument") {
            value.argument = member;
        } else {
            throw AssetError(name + ": no such field");
        }
    }
    if (value.operation.empty()) ThrowExpected("a table with a \"call\"", json);
    // Names can be looked up only when there is an owner to start from. The result is dropped, as
    // Invoke looks the target up again.
    if (context.owner && !value.target.empty()) ReadReference(value.target, context);  // a wrong name fails early
}

void ReadField(const Json& json, Invocations& value, const FieldContext& context) {
    value.calls.clear();
    if (json.Is<Platform::JsonList>()) return ReadField(json, value.calls, context);
    // Null gives an empty list, and a lone call becomes a list of one.
    if (!json.IsNull()) ReadField(json, value.calls.emplace_back(), context);
}

}  // namespace Engine
