/*
 * Passes the effect of the cosmetic on show to the gunman in the set, who spawns it when he is
 * shot. Config must therefore run before the shot.
 */
#include "game/screens/cosmetics/NewUnlockScene.h"

#include "game/screens/cosmetics/GunManNewUnlock.h"
#include "game/screens/cosmetics/ProjectCosmeticScriptable.h"

namespace Trackmire {

REGISTER_COMPONENT(NewUnlockScene);

void NewUnlockScene::Describe(Engine::Fields<NewUnlockScene>& fields) {
    fields.Field("gunManNewUnlock", &NewUnlockScene::m_gunManNewUnlock);
}

void NewUnlockScene::Config(const ProjectCosmeticScriptable& cosmeticScriptable) const {
    m_gunManNewUnlock->Config(cosmeticScriptable.vfx);
}

}  // namespace Trackmire
