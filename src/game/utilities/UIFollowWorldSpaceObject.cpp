/*
 * Places a UI element by projecting its target into the canvas, once on the first frame and then
 * on each update while following is on.
 */
#include "game/utilities/UIFollowWorldSpaceObject.h"

#include "engine/ui/Canvas.h"
#include "game/screens/stack/ScreenManager.h"
#include "game/utilities/CanvasPositioningExtensions.h"

namespace Trackmire {

REGISTER_COMPONENT(UIFollowWorldSpaceObject);

void UIFollowWorldSpaceObject::Describe(Engine::Fields<UIFollowWorldSpaceObject>& fields) {
    fields.Field("followTarget", &UIFollowWorldSpaceObject::m_followTarget)
        .Field("canvas", &UIFollowWorldSpaceObject::m_canvas)
        .Field("follow", &UIFollowWorldSpaceObject::m_follow)
        .Field("offset", &UIFollowWorldSpaceObject::m_offset);
}

void UIFollowWorldSpaceObject::SetPosition() {
    const Engine::Vec3 over = CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->Position());
    // Local positions count from the parent, so the element lies over its target only if the
    // parent's origin is the canvas's centre.
    Object().SetLocalPosition(over + Engine::Vec3(m_offset, 0));
}

void UIFollowWorldSpaceObject::OnFirstFrame() {
    // A canvas that is already set is kept; the screen manager's is the fallback.
    if (!m_canvas) m_canvas = TQUserInterface::ScreenManager::Instance().GetCanvas();
    // The follow flag is not asked here, so an element that does not follow is still placed once.
    if (m_followTarget && m_canvas) SetPosition();
}

void UIFollowWorldSpaceObject::Update() {
    if (m_followTarget && m_canvas && m_follow) SetPosition();
}

}  // namespace Trackmire
