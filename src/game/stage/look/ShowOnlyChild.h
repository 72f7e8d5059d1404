#pragma once

#include <optional>

namespace Engine {
class SceneObject;
}

namespace Trackmire {

/// Activates one child, counting round and round, and deactivates the others; all of them without an index.
void ShowOnlyChild(const Engine::SceneObject& parent, std::optional<int> index);

}  // namespace Trackmire
