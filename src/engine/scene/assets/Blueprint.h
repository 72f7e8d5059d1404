#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "platform/data/Json.h"

namespace Engine {

struct ComponentType;

/// One object of a template or scene file, with the templates it uses and its overrides already worked in.
struct Blueprint {
    struct Part {
        std::string key;  // the class's name, or "Name#anything" for a further one of the same class
        const ComponentType* type = nullptr;
        Platform::Json fields = Platform::JsonTable{};
        bool enabled = true;
    };

    /// Throws AssetError, naming the file and the object.
    static std::shared_ptr<Blueprint> Load(const std::string& path);

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

}  // namespace Engine
