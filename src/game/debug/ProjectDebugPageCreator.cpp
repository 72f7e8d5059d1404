#include "engine/Engine.h"

namespace Trackmire {

/// Where the game would add debug pages of its own. It has none.
class ProjectDebugPageCreator final : public Engine::Component {};

REGISTER_COMPONENT(ProjectDebugPageCreator);

}  // namespace Trackmire
