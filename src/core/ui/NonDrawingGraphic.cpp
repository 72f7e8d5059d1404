#include "engine/ui/Graphic.h"

namespace TQCore::UI {

/// Takes presses and draws nothing.
class NonDrawingGraphic final : public Engine::Graphic {};

REGISTER_COMPONENT(NonDrawingGraphic);

}  // namespace TQCore::UI
