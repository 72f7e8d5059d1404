#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/assets/Fields.h"

namespace Engine {

/// A component class as asset files know it.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*fields)();
};

/// Null when no class is registered under the name.
const ComponentType* FindComponentType(std::string_view name);

bool HasOperation(const Component& component, std::string_view operation);
/// False when the component's class declares no such operation.
bool CallOperation(Component& component, std::string_view operation, const Platform::Json& argument);

bool RegisterComponentType(std::string_view name, const std::type_info& type, ComponentType description);

template <class T>
bool RegisterComponent(std::string_view name) {
    return RegisterComponentType(name, typeid(T),
                                 {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &FieldsOf<T>});
}

}  // namespace Engine

/// Lets asset files name a component class. Stands in the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name) \
    [[maybe_unused]] static const bool s_registered##Type = ::Engine::RegisterComponent<Type>(name)
