#include "core/scene/BaseBehaviour.h"

namespace Trackmire {

/// Marks the icon that tells the player that a button leads to an ad. It has no behaviour.
class AndroidAdIcon final : public TQCore::Utils::BaseBehaviour {};

REGISTER_COMPONENT(AndroidAdIcon);

}  // namespace Trackmire
