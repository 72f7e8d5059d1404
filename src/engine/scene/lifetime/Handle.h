#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

/// Base of everything that handles, listeners and bound callbacks can refer to: scene objects, components, and any
/// plain class that derives from it.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return m_life != nullptr; }
    std::weak_ptr<const void> Life() const { return m_life; }

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Counts as gone from now on, though the memory may stay a little longer.
    void Expire() { m_life.reset(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<char>();
};

struct DeadHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointerType);

/// A reference that knows when its object is gone. Using an empty or dead one throws, which ends the running hook.
/// `T` may be an interface that the tracked object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : m_object(object) {
        if (!object) return;
        if constexpr (std::derived_from<U, Tracked>) {
            m_life = object->Life();
        } else {
            m_life = dynamic_cast<const Tracked&>(*object).Life();
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty or gone.
    T* Get() const { return m_life.expired() ? nullptr : m_object; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object) ThrowDeadHandle(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// All dead and empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Engine
