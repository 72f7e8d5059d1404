#include "game/screens/LevelSelectScreen.h"

REGISTER_COMPONENT(LevelSelectScreen);
