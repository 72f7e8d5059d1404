/*
 * Schedules the object's destruction from one of two lifecycle hooks.
 */
#include "gameplay_kit/components/KillMePlease.h"

namespace TQGameplay {

REGISTER_COMPONENT(KillMePlease);

void KillMePlease::Describe(Engine::Fields<KillMePlease>& fields) {
    fields.Field("onAwake", &KillMePlease::m_onAwake).Field("killTime", &KillMePlease::m_killTime);
}

void KillMePlease::OnCreated() {
    if (m_onAwake) Object().Destroy(m_killTime);
}

void KillMePlease::OnFirstFrame() {
    // The opposite test to `OnCreated`, so the delay is started by just one hook.
    if (!m_onAwake) Object().Destroy(m_killTime);
}

}  // namespace TQGameplay
