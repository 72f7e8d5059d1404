#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// One object of each type for the running app: hubs, engine systems, platform services and what would otherwise be
/// static fields. They end with the app, the newest first. Main thread only.
class StateStore {
public:
    StateStore();
    ~StateStore();
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    static StateStore& Current();

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    void* Find(size_t slot) const { return slot < m_slots.size() ? m_slots[slot].get() : nullptr; }
    void Put(size_t slot, std::shared_ptr<void> object);
    void Clear();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    static size_t NewSlot();

    std::vector<std::shared_ptr<void>> m_slots;
    std::vector<size_t> m_order;
};

/// Makes `object` the app's `T`. Name `T` when it is an interface.
template <class T>
T& Provide(std::shared_ptr<T> object) {
    T& provided = *object;
    StateStore::Current().Put(StateStore::SlotOf<T>(), std::move(object));
    return provided;
}

/// The app's `T`, or null when it has none yet.
template <class T>
T* FindState() {
    return static_cast<T*>(StateStore::Current().Find(StateStore::SlotOf<T>()));
}

/// The app's `T`, made on first use. One that cannot be default-constructed must have been provided.
template <class T>
T& State() {
    if (T* object = FindState<T>()) return *object;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_shared<T>());
    } else {
        StateStore::ThrowMissing(typeid(T));
    }
}

/// Base of a class with one object for each running app, such as an event hub: `GameplayEvents::Get().ShootEvent`.
template <class T>
struct AppState {
    static T& Get() { return State<T>(); }
};

}  // namespace Engine
