/*
 * Keeps the running app's objects in slots numbered by type, and the order in which slots were
 * filled for taking them down. Slot numbers belong to the process and outlast a store.
 */
#include "engine/scene/lifetime/AppState.h"

#include <stdexcept>

#include "engine/scene/lifetime/TypeName.h"

namespace Engine {
namespace {

StateStore* s_current = nullptr;
size_t s_slotCount = 0;

}  // namespace

StateStore::StateStore() {
    if (s_current) throw std::logic_error("an app is already running");
    s_current = this;
}

StateStore::~StateStore() {
    // Runs while s_current is still set, so destructors can reach the store.
    Clear();
    s_current = nullptr;
}

StateStore& StateStore::Current() {
    if (!s_current) throw std::logic_error("no app is running");
    return *s_current;
}

void StateStore::Put(size_t slot, std::shared_ptr<void> object) {
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    if (!m_slots[slot]) m_order.push_back(slot);
    // The replaced object dies with the parameter, after the new one is in place. The slot keeps
    // its position in the order.
    m_slots[slot].swap(object);
}

void StateStore::Clear() {
    // One at a time: a destructor may use older state, or even bring some back.
    while (!m_order.empty()) {
        const std::shared_ptr<void> newest = std::move(m_slots[m_order.back()]);
        m_order.pop_back();
    }
}

void StateStore::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the app has no " + TypeName(type));
}

size_t StateStore::NewSlot() {
    return s_slotCount++;
}

}  // namespace Engine
