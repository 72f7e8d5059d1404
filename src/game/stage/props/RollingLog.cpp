/*
 * Holds a bundle still until its Triggerable reports a shot, then releases it and pushes it for a
 * short time. OnCreated registers the bundle as the target, ShotTrigger drops the straps and
 * starts the routine, and RollLogs adds force to the logs frame by frame.
 */
#include "game/stage/props/RollingLog.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/physics/RigidBody.h"

namespace Trackmire {

namespace {

constexpr float ROLL_SECONDS = 1.2f;
constexpr float STARTING_SHARE = 0.75f;
constexpr float PUSHES_PER_SECOND = 60;

}  // namespace

REGISTER_COMPONENT(RollingLog);

void RollingLog::Describe(Engine::Fields<RollingLog>& fields) {
    fields.Field("logsRB", &RollingLog::m_logsRB)
        .Field("logStraps", &RollingLog::m_logStraps)
        .Field("rollSpeed", &RollingLog::m_rollSpeed);
}

void RollingLog::OnCreated() {
    Engine::Handle(Object().GetComponent<Triggerable>())->RegisterTriggerable(*this);
}

void RollingLog::ShotTrigger() {
    // A second shot or blast must not start a second routine, which would double the push.
    if (std::exchange(m_triggered, true)) return;
    for (const auto& strap : m_logStraps) strap->SetActive(false);
    TQCore::Vodevudu::Audio()->PlaySFX(TQAudio::Sounds().Logs);
    StartRoutine(RollLogs(ROLL_SECONDS));
}

Engine::Routine RollingLog::RollLogs(float duration) {
    for (float timer = 0; timer < duration;) {
        timer += Engine::Time::DeltaTime();
        // Weighted by the frame's length, or the logs would roll further on a faster screen, and gather force in a
        // pause.
        const float pushes = Engine::Time::DeltaTime() * PUSHES_PER_SECOND;
        // Halfway through, with a speed of 20, the share is 0.875 and one push is 17.5. A frame of
        // a thirtieth of a second counts as two pushes.
        const float force = Engine::Lerp(STARTING_SHARE * m_rollSpeed, m_rollSpeed, timer / duration) * pushes;
        for (const auto& log : m_logsRB) {
            // A kinematic body ignores forces, so this has to come before the push.
            log->SetKinematic(false);
            log->AddForce(log->Object().Forward() * force);
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Trackmire
