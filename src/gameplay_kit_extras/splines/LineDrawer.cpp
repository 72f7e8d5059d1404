/*
 * Binds the line settings shared by the path-drawing components and creates the line for them.
 */
#include "gameplay_kit_extras/splines/LineDrawer.h"

#include "engine/render/renderers/LineRenderer.h"

namespace TQGameplay {

void LineDrawer::Describe(Engine::Fields<LineDrawer>& fields) {
    fields.Field("lineRenderTemplate", &LineDrawer::m_lineRenderTemplate)
        .Field("lineMat", &LineDrawer::m_lineMat)
        .Field("lineCurve", &LineDrawer::m_lineCurve);
}

Engine::LineRenderer* LineDrawer::CreateLine() const {
    // A template brings its own look: m_lineMat and m_lineCurve are not applied to it, only to a
    // line built from scratch below.
    if (m_lineRenderTemplate) return m_lineRenderTemplate.Instantiate(&Object()).GetComponent<Engine::LineRenderer>();

    auto& line = Engine::SceneObject::Create("LineRender", &Object()).AddComponent<Engine::LineRenderer>();
    line.SetMaterial(m_lineMat);
    line.SetWidthCurve(m_lineCurve);
    return &line;
}

}  // namespace TQGameplay
