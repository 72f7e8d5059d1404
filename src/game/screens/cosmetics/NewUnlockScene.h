#pragma once

#include "engine/Engine.h"

namespace Trackmire {

class GunManNewUnlock;
struct ProjectCosmeticScriptable;

/// The little set, far from any stage, on which a new hit effect is shown.
class NewUnlockScene final : public Engine::Component {
public:
    static inline const Engine::Vec3 SPAWN_POS{100, 100, -200};

    static void Describe(Engine::Fields<NewUnlockScene>& fields);

    void Config(const ProjectCosmeticScriptable& cosmeticScriptable) const;

private:
    Engine::Handle<GunManNewUnlock> m_gunManNewUnlock;
};

}  // namespace Trackmire
