#pragma once

#include <typeinfo>

#include "core/scene/BaseBehaviour.h"

namespace TQCore::Utils {

/// The part of a singleton that does not depend on its class.
class SingletonBase : public BaseBehaviour {
public:
    /// Advisory only: a singleton is kept across scene loads whatever this says.
    virtual bool PerisistBetweenScenes() const { return false; }

protected:
    struct Slot {
        Engine::Handle<SingletonBase> instance;
        bool isInitialized = false;
        bool isTemporaryInstance = false;
    };

    /// The class that is looked for, and made when there is none. An abstract one cannot be made.
    struct Kind {
        const std::type_info& type;
        bool (*matches)(const SingletonBase&);
        std::unique_ptr<Engine::Component> (*create)();
    };

    enum class Lookup { Plain, Typed };

    /// The one-time set-up. It runs once in the life of the app, even if the singleton is destroyed and made again.
    virtual void Init() {}

    static SingletonBase* Resolve(Slot& slot, const Kind& kind, Lookup lookup);
    void Register(Slot& slot);

private:
    void InitialiseOnce(Slot& slot, bool keepAcrossLoads);
};

/// A manager of which there is one: placed in a scene, or made on first use, and kept across scene loads. A second copy
/// removes itself when it is created. Set it up in `Init`.
template <class T>
class MonoSingleton : public SingletonBase {
public:
    /// Throws when there is none and the app is quitting; destroy hooks use `TryInstance`.
    static T& Instance() { return *Engine::Handle<T>(TryInstance()); }
    static T* TryInstance() { return static_cast<T*>(Resolve(Own::Get(), KindOf<T>(), Lookup::Plain)); }

    /// For a subclass that stands in for `T`. Null when there is none and the app is quitting, or the singleton is of
    /// another class.
    template <class U>
    static U* GetTypedInstance() {
        return dynamic_cast<U*>(Resolve(Own::Get(), KindOf<U>(), Lookup::Typed));
    }

    /// Whether it had to be made because no scene had one.
    static bool IsTemporaryInstance() { return Own::Get().isTemporaryInstance; }

protected:
    void OnCreated() override { Register(Own::Get()); }

private:
    struct Own : Slot, Engine::AppState<Own> {};

    template <class U>
    static Kind KindOf() {
        Kind kind{typeid(U),
                  [](const SingletonBase& candidate) { return dynamic_cast<const U*>(&candidate) != nullptr; },
                  nullptr};
        if constexpr (!std::is_abstract_v<U>) {
            kind.create = []() -> std::unique_ptr<Engine::Component> { return std::make_unique<U>(); };
        }
        return kind;
    }
};

}  // namespace TQCore::Utils
