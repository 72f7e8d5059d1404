#pragma once

#include <optional>
#include <string>

#include "engine/scene/assets/FieldReaders.h"

namespace Engine {

/// A tree of objects in an asset file, known by its resource path. docs/assets.md has the format.
class Template {
public:
    /// None.
    Template() = default;
    explicit Template(std::string path) : m_path(std::move(path)) {}

    explicit operator bool() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

    /// Makes the objects, with the pose in the file as the local one, and runs their created and enabled hooks.
    /// A missing or faulty file throws AssetError and makes nothing.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a world position and rotation.
    SceneObject& Instantiate(Vec3 position, const Quat& rotation, SceneObject* parent = nullptr) const;

    /// Returns the `T` on the new top object, which must have one.
    template <class T>
    T& InstantiateAs(SceneObject* parent = nullptr) const {
        SceneObject& object = Instantiate(parent);
        if (T* component = object.GetComponent<T>()) return *component;
        RejectInstance(object, typeid(T));
    }

private:
    [[noreturn]] void RejectInstance(SceneObject& object, const std::type_info& wanted) const;

    std::string m_path;
};

/// A resource path, which must exist; null for none.
void ReadField(const Platform::Json& json, Template& value, const FieldContext&);

}  // namespace Engine
