/*
 * Binds the material list, which needs at least four entries because `PLAYER_COLOUR` is 3.
 */
#include "game/stage/gunmen/GunmanSettings.h"

namespace Trackmire {

REGISTER_COMPONENT(GunmanSettings);

void GunmanSettings::Describe(Engine::Fields<GunmanSettings>& fields) {
    fields.Field("gunmanColours", &GunmanSettings::m_gunmanColours);
}

}  // namespace Trackmire
