/*
 * Holds the registered component classes twice: by name, for asset files, and by C++ type, for
 * finding the fields and operations of a live component.
 */
#include "engine/scene/assets/ComponentRegistry.h"

#include <map>
#include <typeindex>

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, ComponentType> byType;
};

// Filled before main and constant from then on.
Registry& TheRegistry() {
    // Created on first use, since registrations run from other source files' static initialisers,
    // whose order is not fixed.
    static Registry registry;
    return registry;
}

const FieldTable* FieldsOfComponent(const Component& component) {
    // Looks up the exact dynamic class; an unregistered subclass is not found through its base.
    const auto found = TheRegistry().byType.find(typeid(component));
    return found == TheRegistry().byType.end() ? nullptr : &found->second.fields();
}

}  // namespace

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

bool HasOperation(const Component& component, std::string_view operation) {
    const FieldTable* fields = FieldsOfComponent(component);
    return fields && fields->HasOperation(operation);
}

bool CallOperation(Component& component, std::string_view operation, const Platform::Json& argument) {
    const FieldTable* fields = FieldsOfComponent(component);
    // The cast yields the address of the whole object, which can differ from that of its Component
    // base.
    return fields && fields->Call(dynamic_cast<void*>(&component), operation, argument, {&component.Object()});
}

bool RegisterComponentType(std::string_view name, const std::type_info& type, ComponentType description) {
    if (!TheRegistry().byName.emplace(name, description).second) {
        throw std::logic_error("two components are registered as " + std::string(name));
    }
    // False when the class already has another name; both names work, and the first entry by type
    // stays.
    return TheRegistry().byType.emplace(type, description).second;
}

}  // namespace Engine
