/*
 * Finds, makes and sets up the one instance recorded in a `Slot`. `Resolve` returns the recorded
 * instance, else searches the scenes, else creates one; `Register` records one as it is created
 * and removes a duplicate.
 */
#include "core/scene/MonoSingleton.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/lifetime/TypeName.h"
#include "engine/scene/loop/Runtime.h"

namespace TQCore::Utils {

SingletonBase* SingletonBase::Resolve(Slot& slot, const Kind& kind, Lookup lookup) {
    if (slot.instance) return slot.instance.Get();
    const bool quitting = Engine::Runtime::IsQuitting();
    if (quitting && lookup == Lookup::Plain) return nullptr;

    for (SingletonBase* candidate : Engine::Scenes::Get().FindComponents<SingletonBase>()) {
        if (!kind.matches(*candidate)) continue;
        slot.instance = candidate;
        candidate->InitialiseOnce(slot, lookup == Lookup::Plain);
        return slot.instance.Get();
    }
    if (quitting || !kind.create) return nullptr;

    slot.isTemporaryInstance = true;
    auto component = kind.create();
    // Recorded before the move below empties `component`.
    slot.instance = static_cast<SingletonBase*>(component.get());
    Engine::SceneObject::Create(Engine::TypeName(kind.type)).AddComponent(std::move(component));
    if (slot.instance) slot.instance->InitialiseOnce(slot, true);
    return slot.instance.Get();
}

void SingletonBase::Register(Slot& slot) {
    if (slot.instance && slot.instance.Get() != this) return DestroyComponentImmediately();
    slot.instance = this;
    InitialiseOnce(slot, true);
}

void SingletonBase::InitialiseOnce(Slot& slot, bool keepAcrossLoads) {
    // `AddComponent` may already have led here through `Register`; the later call from `Resolve`
    // then returns at once. The flag is set before `Init`, so `Init` cannot start a second set-up.
    if (std::exchange(slot.isInitialized, true)) return;
    if (keepAcrossLoads) Object().KeepAcrossLoads();
    Init();
}

}  // namespace TQCore::Utils
