/*
 * Turns a hit reported by the Triggerable on the same object into a single explosion. The object
 * outlives its visible barrel, so that the particles can finish before it is destroyed.
 */
#include "game/stage/props/ExplodingBarrel.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/stage/props/ExplosionRadius.h"

namespace Trackmire {

REGISTER_COMPONENT(ExplodingBarrel);

void ExplodingBarrel::Describe(Engine::Fields<ExplodingBarrel>& fields) {
    fields.Field("barrel", &ExplodingBarrel::m_barrel)
        .Field("explosionParticle", &ExplodingBarrel::m_explosionParticle)
        .Field("explosionRadius", &ExplodingBarrel::m_explosionRadius);
}

void ExplodingBarrel::OnCreated() {
    Engine::Handle(Object().GetComponent<Triggerable>())->RegisterTriggerable(*this);
}

void ExplodingBarrel::ShotTrigger() {
    // Set before the blast goes out: if a neighbour's blast comes back to this barrel, the call
    // ends here instead of going round in circles.
    if (std::exchange(m_triggered, true)) return;
    TQCore::Vodevudu::Audio()->PlaySFX(TQAudio::Sounds().BarrelExplosion);
    m_barrel->SetActive(false);
    m_explosionParticle->Object().SetActive(true);
    m_explosionParticle->Play();
    m_explosionRadius->ExplodeBarrel();
    // The object stays for the length of the effect, and its collider should not stand in the way
    // meanwhile.
    Engine::Handle(Object().GetComponent<Engine::CapsuleCollider>())->SetEnabled(false);
    Object().Destroy(m_explosionParticle->Duration());
}

}  // namespace Trackmire
