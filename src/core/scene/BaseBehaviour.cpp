#include "core/scene/BaseBehaviour.h"

namespace TQCore::Utils {

void BaseBehaviour::OnDestroyed() {
    m_imageRequests.clear();
}

}  // namespace TQCore::Utils
