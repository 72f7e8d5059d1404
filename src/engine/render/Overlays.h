#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace Engine {

class Camera;

/// Where the UI adds its triangles. Neither event is raised unless a picture is really being made.
struct Overlays : AppState<Overlays> {
    /// Over everything, once for each frame. Positions are screen pixels from the lower left; z is ignored.
    Event<DrawList&> DrawOnScreen;
    /// Over the scene, once for each camera (see Camera::Sees). Positions are in the world; nothing hides them.
    Event<const Camera&, DrawList&> DrawInWorld;
};

/// A component from outside the UI that a canvas draws in its place in the hierarchy, as it does an image.
class ICanvasDrawable {
public:
    /// `localToList` takes the object's own canvas units, with the origin at its pivot, to the list's positions.
    virtual void DrawInCanvas(DrawList& list, const Mat4& localToList, float alpha) const = 0;

protected:
    ~ICanvasDrawable() = default;
};

}  // namespace Engine
