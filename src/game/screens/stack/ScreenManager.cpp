/*
 * Registers the game's and the framework's screen stacks and screen bases, under qualified names
 * because the two namespaces share their class names.
 */
#include "game/screens/stack/ScreenManager.h"

#include "core/ui/UIAnimator.h"
#include "engine/ui/Canvas.h"

namespace Trackmire {

namespace UI {

REGISTER_COMPONENT_AS(ScreenManager, "UI.ScreenManager");
REGISTER_COMPONENT_AS(Screen, "UI.Screen");

void Screen::Describe(Engine::Fields<Screen>& fields) {
    fields.Inherit<StackedScreen>().Field("screenID", &Screen::m_screenID).Field("uiAnimator", &Screen::m_uiAnimator);
}

}  // namespace UI

namespace TQUserInterface {

REGISTER_COMPONENT_AS(ScreenManager, "TQUserInterface.ScreenManager");
REGISTER_COMPONENT_AS(Screen, "TQUserInterface.Screen");

void ScreenManager::Describe(Engine::Fields<ScreenManager>& fields) {
    // Bound to a method instead of a member, so that reading the field passes the canvas on to
    // SetRootCanvas.
    fields.Field("canvas", &ScreenManager::ReadCanvas);
}

}  // namespace TQUserInterface

}  // namespace Trackmire
