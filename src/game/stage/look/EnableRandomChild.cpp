/*
 * Draws a child's index at random on creation and leaves the switching to ShowOnlyChild.
 */
#include "game/stage/look/EnableRandomChild.h"

#include "game/stage/look/ShowOnlyChild.h"

namespace Trackmire {

REGISTER_COMPONENT(EnableRandomChild);

void EnableRandomChild::OnCreated() {
    // Without children there is no index to draw.
    if (Object().ChildCount() > 0) ShowOnlyChild(Object(), Engine::Random::Range(0, Object().ChildCount()));
}

}  // namespace Trackmire
