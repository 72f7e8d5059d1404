#pragma once

#include "engine/Engine.h"

namespace Engine {

class Painter;

/// Something that fills its object's rectangle on a canvas. As it is, it draws nothing and takes presses.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// Whether it takes a press, however transparent it is.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    /// `rect` is in the object's own space. Called only when a frame is really drawn.
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) const {}

private:
    Color m_color;
    bool m_raycastTarget = true;
};

}  // namespace Engine
