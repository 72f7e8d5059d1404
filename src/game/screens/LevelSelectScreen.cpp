/*
 * Registers the level select screen with the engine as a component.
 */
#include "game/screens/LevelSelectScreen.h"

namespace Trackmire {

REGISTER_COMPONENT(LevelSelectScreen);

}  // namespace Trackmire
