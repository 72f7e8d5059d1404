#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/assets/Blueprint.h"

namespace Engine {

/// Builds the objects of a file outside any scene, so that a faulty file leaves nothing behind, and then places them.
class TemplateBuilder {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    /// Throws AssetError, naming the file, the object and the field.
    explicit TemplateBuilder(const std::string& path);

    SceneObject& Place(SceneObject* parent, const std::optional<Pose>& worldPose);
    /// A file whose top object has no components is a list of top-level objects; any other is one.
    void PlaceAsScene(Scene& scene);

private:
    struct Unread {
        Component* component;
        const Blueprint::Part* part;
    };

    static std::unique_ptr<SceneObject> Build(const Blueprint& blueprint, std::vector<Unread>& unread);

    std::unique_ptr<SceneObject> m_root;
};

}  // namespace Engine
