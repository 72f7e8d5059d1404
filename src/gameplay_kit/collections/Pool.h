#pragma once

#include <deque>

#include "engine/Engine.h"

namespace TQGameplay {

/// Inactive copies of a template, handed out by their `Element` component in the order in which they came in.
template <class Element>
class Pool {
public:
    /// With `dynamicSize` an empty pool makes a new element instead of giving none.
    Pool(bool dynamicSize, Engine::Template model, int initialSize, Engine::SceneObject* defaultParent)
        : m_template(std::move(model)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
        for (int i = 0; i < initialSize; ++i) ReturnElement(m_template.InstantiateAs<Element>(defaultParent));
    }

    /// An active element under `newParent`, or else the default parent. Null when there is none, or when the next one
    /// is no `T`, which drops it.
    template <class T = Element>
    T* GetElement(Engine::SceneObject* newParent = nullptr, bool worldPositionStays = true) {
        const Engine::Keep keep = worldPositionStays ? Engine::Keep::WorldPose : Engine::Keep::LocalPose;
        T* element = dynamic_cast<T*>(Take(keep));
        if (!element) return nullptr;
        element->Object().SetParent(newParent ? newParent : m_defaultParent.Get(), keep);
        element->Object().SetActive(true);
        return element;
    }

    void ReturnElement(Element& element) {
        element.Object().SetParent(m_defaultParent.Get());
        m_elements.emplace_back(&element);
        element.Object().SetActive(false);
    }

    /// Destroys the idle components, though not their objects.
    void Clear() {
        for (const auto& element : std::exchange(m_elements, {})) {
            if (element) element->DestroyComponent();
        }
    }

private:
    Element* Take(Engine::Keep keep) {
        if (!m_elements.empty()) {
            Element* first = m_elements.front().Get();
            m_elements.pop_front();
            return first;
        }
        if (!m_dynamicSize) return nullptr;
        Element& made = m_template.InstantiateAs<Element>();
        made.Object().SetParent(m_defaultParent.Get(), keep);
        return &made;
    }

    std::deque<Engine::Handle<Element>> m_elements;
    Engine::Template m_template;
    bool m_dynamicSize;
    Engine::Handle<Engine::SceneObject> m_defaultParent;
};

}  // namespace TQGameplay
