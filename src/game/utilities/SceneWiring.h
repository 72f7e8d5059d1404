#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Invocation.h"

namespace Trackmire {

/// Passes a named event, such as a clip's, on to the calls that the template has wired to it.
class EventPropagator final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EventPropagator>& fields);

    /// The name is the argument of each call that has none of its own.
    void PropagateEvent(const std::string& eventName);

private:
    Engine::Invocations m_event;
};

/// Activates objects that the scene left inactive, so that they start in a fixed order.
class ExecutionOrderManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ExecutionOrderManager>& fields);

private:
    void OnCreated() override;

    std::vector<Engine::Handle<Engine::SceneObject>> m_executionOrderList;
};

/// Counts its object's appearance as one offer of a rewarded ad.
class RewardAdOfferedTrigger final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RewardAdOfferedTrigger>& fields);

    void IncrementCounter();

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    bool m_triggerOnStart = true;
    bool m_triggerOnEnable = false;
};

}  // namespace Trackmire
