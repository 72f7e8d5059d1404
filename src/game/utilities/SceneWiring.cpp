/*
 * Three small components that let a scene be wired without code: one relays named events, one
 * activates objects in list order, and one reports ad offers to Tarvok.
 */
#include "game/utilities/SceneWiring.h"

#include "core/facade/Tarvok.h"

namespace Trackmire {

REGISTER_COMPONENT(EventPropagator);
REGISTER_COMPONENT(ExecutionOrderManager);
REGISTER_COMPONENT(RewardAdOfferedTrigger);

void EventPropagator::Describe(Engine::Fields<EventPropagator>& fields) {
    fields.Field("event", &EventPropagator::m_event).Operation("PropagateEvent", &EventPropagator::PropagateEvent);
}

void EventPropagator::PropagateEvent(const std::string& eventName) {
    // Each call is copied on purpose: the event name is filled into the copy, so the wired call
    // keeps its empty argument and can take a different name next time.
    for (Engine::Invocation call : m_event.calls) {
        if (call.argument.IsNull()) call.argument = eventName;
        call.Invoke(Object());
    }
}

void ExecutionOrderManager::Describe(Engine::Fields<ExecutionOrderManager>& fields) {
    fields.Field("executionOrderList", &ExecutionOrderManager::m_executionOrderList);
}

void ExecutionOrderManager::OnCreated() {
    for (const auto& object : m_executionOrderList) {
        // Empty slots are skipped, and the rest keep their order.
        if (object) object->SetActive(true);
    }
}

void RewardAdOfferedTrigger::Describe(Engine::Fields<RewardAdOfferedTrigger>& fields) {
    fields.Field("triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart)
        .Field("triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable)
        .Operation("IncrementCounter", &RewardAdOfferedTrigger::IncrementCounter);
}

void RewardAdOfferedTrigger::IncrementCounter() {
    Tarvok::IncreaseRewardAdOfferedCount();
}

void RewardAdOfferedTrigger::OnEnabled() {
    // Counts again each time the object is enabled, while the first-frame count does not. With
    // both flags set, the first appearance adds two.
    if (m_triggerOnEnable) IncrementCounter();
}

void RewardAdOfferedTrigger::OnFirstFrame() {
    if (m_triggerOnStart) IncrementCounter();
}

}  // namespace Trackmire
