#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/scene/lifetime/Handle.h"

namespace Engine {

using Action = std::function<void()>;

/// A callback that does nothing once `owner` is gone. `function` is one of the owner's methods, or a lambda.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [handle = Handle<Owner>(owner), function = std::move(function)](auto&&... args) {
        if (!handle) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (handle.Get()->*function)(std::forward<decltype(args)>(args)...);
        } else {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

/// Empties a stored callback and then calls it, if there was one. The call may store a new one or end its owner.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& slot, Args&&... args) {
    if (const auto callback = std::exchange(slot, nullptr)) callback(std::forward<Args>(args)...);
}

void LogFailure(std::string_view where, const std::exception& error);

/// Runs `function`; an exception ends it and is logged, and the caller goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogFailure(where, error);
    }
}

}  // namespace Engine
