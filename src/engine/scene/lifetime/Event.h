#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/lifetime/Handle.h"

namespace Engine {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Takes out the last listener that is this owner's `method`.
    template <class Owner, class Method>
    void Remove(const Owner* owner, Method method) {
        RemoveLast(owner, KeyOf(method));
    }
    void RemoveAll(const Tracked* owner);
    bool HasListeners() const;

protected:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        Handle<const Tracked> owner;
        MethodKey method;
        std::shared_ptr<const void> callback;
    };
    using Listeners = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(const Method& method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Append(Listener listener);
    std::shared_ptr<const Listeners> Snapshot() const { return m_listeners; }

private:
    void RemoveLast(const Tracked* owner, const MethodKey& method);
    Listeners Living() const;

    std::shared_ptr<const Listeners> m_listeners;
};

/// A multicast event for the main thread. Listeners whose owner is gone drop out by themselves, so nobody has to
/// unsubscribe on destruction. A raise reaches those who listened when it began, and lets an exception pass.
template <class... Args>
class Event : public EventBase {
public:
    /// `function` is one of the owner's methods, or a lambda (which only RemoveAll can take out again).
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        const MethodKey key = KeyOf(function);
        Callback callback;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            callback = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            callback = std::move(function);
        }
        Append({static_cast<const Tracked*>(owner), key, std::make_shared<Callback>(std::move(callback))});
    }

    void Raise(Args... args) const {
        const auto listeners = Snapshot();
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.owner) (*static_cast<const Callback*>(listener.callback.get()))(args...);
        }
    }

private:
    using Callback = std::function<void(Args...)>;
};

}  // namespace Engine
