#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Engine {
class LineRenderer;
struct Material;
}  // namespace Engine

namespace TQGameplay {

/// Base of the components that show a path as a line: from a template if one is set, else in a material and width.
class LineDrawer : public Engine::Component {
public:
    static void Describe(Engine::Fields<LineDrawer>& fields);

protected:
    /// Makes a line under this object. Null when the template carries none.
    Engine::LineRenderer* CreateLine() const;

private:
    Engine::Template m_lineRenderTemplate;
    std::shared_ptr<const Engine::Material> m_lineMat;
    Engine::Curve m_lineCurve;
};

}  // namespace TQGameplay
