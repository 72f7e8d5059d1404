/*
 * Keeps listeners in a list that is replaced, not changed: adding or removing copies the living
 * ones and stores a new vector. A raise under way goes on over the snapshot it took.
 */
#include "engine/scene/lifetime/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::Append(Listener listener) {
    Listeners listeners = Living();
    listeners.push_back(std::move(listener));
    m_listeners = std::make_shared<Listeners>(std::move(listeners));
}

void EventBase::RemoveLast(const Tracked* owner, const MethodKey& method) {
    Listeners listeners = Living();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.owner.Get() == owner && listener.method == method;
    });
    // A reverse iterator's base() is one element further on, hence the step: in [A, B, A],
    // removing A erases index 2.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    m_listeners = std::make_shared<Listeners>(std::move(listeners));
}

void EventBase::RemoveAll(const Tracked* owner) {
    Listeners listeners = Living();
    // Dead listeners are already gone from the copy, so a null owner matches none.
    std::erase_if(listeners, [&](const Listener& listener) { return listener.owner.Get() == owner; });
    m_listeners = std::make_shared<Listeners>(std::move(listeners));
}

bool EventBase::HasListeners() const {
    return !Living().empty();
}

EventBase::Listeners EventBase::Living() const {
    Listeners listeners = m_listeners ? *m_listeners : Listeners{};
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    return listeners;
}

}  // namespace Engine
