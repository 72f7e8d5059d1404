/*
 * Finds the colliders that have begun to overlap a trigger and tells the listeners on both sides.
 * Step first works out what has moved, then tests pairs against the remembered overlaps, and calls
 * listeners only once the search is over.
 */
#include "engine/physics/internal/TriggerWatch.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsSettings.h"

namespace Engine {
namespace {

void Notify(const Handle<Collider>& own, const Handle<Collider>& other) {
    if (!own) return;
    std::vector<ITriggerListener*> listeners = own->Object().GetComponents<ITriggerListener>();
    if (const SceneObject& owner = own->Owner(); &owner != &own->Object()) {
        std::ranges::copy(owner.GetComponents<ITriggerListener>(), std::back_inserter(listeners));
    }
    for (ITriggerListener* listener : listeners) {
        // Checked before each call, because the previous listener may have destroyed either
        // collider.
        if (!own || !other) return;
        Guarded("a trigger",
                [&] { other->IsFlat() ? listener->OnTriggerEnter2D(*other) : listener->OnTriggerEnter(*other); });
    }
}

}  // namespace

void TriggerWatch::Remove(const Collider& collider) {
    std::erase_if(m_watched, [&](const Watched& watched) { return watched.collider == &collider; });
    // A stale address left here could make a later collider at the same place in memory seem to
    // overlap already.
    std::erase_if(m_overlaps, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
}

void TriggerWatch::Step(const PhysicsSettings& settings) {
    for (Watched& watched : m_watched) {
        const uint32_t version = watched.collider->Object().PoseVersion();
        // A newly added collider has no version yet, which differs from any number, so it counts
        // as moved.
        watched.moved = std::exchange(watched.poseVersion, version) != version;
    }

    // Listeners may add or remove colliders, which would upset the loops over m_watched.
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> entered;
    for (const Watched& trigger : m_watched) {
        if (!trigger.collider->IsTrigger()) continue;
        for (const Watched& other : m_watched) {
            // Two triggers are tested once, in list order: those at 0 and 2 meet as (0, 2), while
            // (2, 0) and (0, 0) are skipped.
            const bool seenTheOtherWay = other.collider->IsTrigger() && &other <= &trigger;
            if (seenTheOtherWay || !(trigger.moved || other.moved)) continue;
            if (Enters(*trigger.collider, *other.collider, settings)) {
                entered.emplace_back(trigger.collider, other.collider);
            }
        }
    }

    for (const auto& [trigger, other] : entered) {
        Notify(trigger, other);
        Notify(other, trigger);
    }
}

bool TriggerWatch::Enters(const Collider& trigger, const Collider& other, const PhysicsSettings& settings) {
    const bool overlap = trigger.IsFlat() == other.IsFlat() &&
                         settings.LayersMeet(trigger.Object().Layer(), other.Object().Layer()) &&
                         Physics::ComputePenetration(trigger, other);
    // The overlap is noted even between colliders of one owner, though that is not reported.
    if (overlap) return m_overlaps.emplace(&trigger, &other).second && &trigger.Owner() != &other.Owner();
    m_overlaps.erase({&trigger, &other});
    return false;
}

}  // namespace Engine
