#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Invocation.h"

namespace TQGameplay {

/// Makes its calls on every trigger contact, flat or solid.
class ExecuteOnTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Fields<ExecuteOnTrigger>& fields);

    void OnTriggerEnter(Engine::Collider&) override { m_events.Invoke(Object()); }
    void OnTriggerEnter2D(Engine::Collider&) override { m_events.Invoke(Object()); }

private:
    Engine::Invocations m_events;
};

}  // namespace TQGameplay
