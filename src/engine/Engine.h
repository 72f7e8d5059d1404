#pragma once

// The scene core in one include: what nearly every component needs.
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/assets/ComponentRegistry.h"
#include "engine/scene/assets/Template.h"
#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Callback.h"
#include "engine/scene/lifetime/Event.h"
#include "engine/scene/lifetime/Handle.h"
#include "engine/scene/loop/Random.h"
#include "engine/scene/loop/Routine.h"
#include "engine/scene/loop/Time.h"
