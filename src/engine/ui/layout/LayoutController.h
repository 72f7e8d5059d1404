#pragma once

#include <array>

#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// The directions in which a rectangle takes the size of its content.
enum class Fit { None, Width, Height, Both };

constexpr auto EnumNames(Fit) {
    return std::array{"none", "width", "height", "both"};
}

/// A component with a say in layout, which first sizes objects from the leaves up and then places them from the top
/// down.
class ILayoutController {
public:
    virtual void FitToContent() {}
    virtual void PlaceChildren() {}

protected:
    ~ILayoutController() = default;

    static void Resize(SceneObject& object, Fit fit, Vec2 content);
};

}  // namespace Engine
