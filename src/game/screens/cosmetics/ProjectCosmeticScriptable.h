#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Trackmire {

/// One hit effect, as an asset.
struct ProjectCosmeticScriptable {
    using Ptr = std::shared_ptr<const ProjectCosmeticScriptable>;

    static void Describe(Engine::Fields<ProjectCosmeticScriptable>& fields);

    /// As in the settings and the saved values.
    std::string clientID;
    Engine::Template vfx;
    std::shared_ptr<const Engine::Sprite> displayImage;
    std::string localisationName;
    /// Tints the picture on the swap button.
    Engine::Color buttonColour;
};

}  // namespace Trackmire
