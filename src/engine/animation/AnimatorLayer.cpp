/*
 * Runs the state machine of one layer: Advance takes at most one transition, moves the time, poses
 * the smooth tracks, calls the events that were passed and then sets the switches. Entering a
 * state drops the bindings, and the next pose looks up the target objects again and notes their
 * present values to fade from. Setters and events can call back into the animator and change the
 * state midway. Every Enter or Rewind therefore raises m_visit, and loops that call out stop once
 * it differs from the count they began with.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;

bool Passes(const AnimatorTransition& test, float value) {
    // With no test given, anything but 0 passes. Otherwise all the given tests must hold, with
    // strict bounds: above 1 and below 3 lets 2 through, but not 3.
    if (!test.equals && !test.above && !test.below) return value != 0;
    return (!test.equals || value == *test.equals) && (!test.above || value > *test.above) &&
           (!test.below || value < *test.below);
}

/// Null, with an error in the log, when there is no such object.
SceneObject* FindTarget(SceneObject& root, const std::string& path) {
    SceneObject* found = path.empty() ? &root : root.Find(path);
    if (!found) LogFailure(root.Path(), AssetError("a clip animates \"" + path + "\", which is not there"));
    return found;
}

}  // namespace

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Field("states", &AnimatorLayer::states).Field("start", &AnimatorLayer::start);
}

void AnimatorLayer::Enter(std::string_view state, float normalizedTime, float fadeSeconds) {
    const AnimatorState* found = states.Find(state);
    if (!found) throw AssetError("there is no state \"" + std::string(state) + "\"");
    m_name = state;
    m_state = found;
    m_time = static_cast<double>(normalizedTime) * found->clip->Length();
    m_fadeSeconds = fadeSeconds;
    m_fadeElapsed = 0;
    m_advanced = false;
    m_bindings.reset();
    // Raised even when the same state is entered again, since its time and bindings have started
    // afresh all the same.
    ++m_visit;
}

void AnimatorLayer::Rewind() {
    m_state = nullptr;
    ++m_visit;
    if (states.Contains(start)) Enter(start, 0, 0);
}

AnimatorStateInfo AnimatorLayer::Info() const {
    if (!m_state) return {};
    const float length = m_state->clip->Length();
    // A clip of no length counts as finished once it has been advanced, so that an exit time of 1
    // can still be reached. Until then it is at 0.
    const float normalizedTime = length > 0 ? static_cast<float>(m_time / length) : m_advanced ? 1.0f : 0.0f;
    return {m_name, Animator::StringToHash(m_name), normalizedTime, length, m_state->clip->Loops()};
}

void AnimatorLayer::Advance(SceneObject& owner, float seconds, Animator::Parameters& parameters) {
    if (!m_state && !start.empty()) Enter(std::string(start), 0, 0);
    if (!m_state) return;
    // Only after a frame in the state, so that whoever watches the animator sees every state, and its end.
    if (m_advanced) TakeTransition(parameters);

    const double from = m_time;
    // True for the first advance in a state. Events at the very time where the state began are
    // then included, while later advances leave them out as already called.
    const bool first = !std::exchange(m_advanced, true);
    // Time stops at 0 when the speed is negative. It is not wrapped at the end of a loop, as exit
    // times and events count the laps.
    m_time = std::max(0.0, m_time + static_cast<double>(seconds) * m_state->speed);
    m_fadeElapsed += std::abs(seconds);

    // Events come between the two, so that they see the frame's pose and are called even if a switch ends the clip.
    const int visit = m_visit;
    Pose(owner, Tracks::Smooth);
    CallEvents(owner, from, first);
    // If an event has changed the state, the switches of the old one are no longer wanted, and
    // those of the new one wait for its own pose.
    if (visit == m_visit) Pose(owner, Tracks::Switches);
}

void AnimatorLayer::PoseIfNew(SceneObject& owner) {
    if (!m_state || m_bindings) return;
    Pose(owner, Tracks::Smooth);
    Pose(owner, Tracks::Switches);
}

void AnimatorLayer::TakeTransition(Animator::Parameters& parameters) {
    for (const AnimatorTransition& transition : m_state->transitions) {
        // Normalised time goes on past 1, so an exit time of 2 waits for the end of the second
        // lap.
        if (transition.exitTime && Info().normalizedTime < *transition.exitTime) continue;
        if (!transition.parameter.empty()) {
            Animator::Parameter& parameter = parameters.FindOrAdd(transition.parameter);
            if (!Passes(transition, parameter.value)) continue;
            // Only reached when the exit time has passed too, so a trigger that comes early stays
            // set until the transition can really be taken.
            if (parameter.trigger) parameter.value = 0;
        }
        // The first transition that fits wins. The loop must end here, since Enter replaces the
        // state whose list it walks.
        return Enter(transition.to, 0, transition.fade);
    }
}

void AnimatorLayer::Bind(SceneObject& owner) {
    // Set even if no target is found, so that a missing object is looked up and logged once per
    // visit, not every frame.
    m_bindings.emplace();
    SceneObject* root = FindTarget(owner, m_state->target);
    if (!root) return;
    for (const AnimationClip::Track& track : m_state->clip->Tracks()) {
        SceneObject* object = FindTarget(*root, track.target);
        if (!object) continue;
        const Vec4 present = track.property->get(*object);
        const Vec4 rest = track.property->kind == Kind::Relative ? RestOf(*object, present) : Vec4(0);
        m_bindings->push_back({&track, object, rest, present});
    }
}

Vec4 AnimatorLayer::RestOf(SceneObject& object, Vec4 present) {
    const auto known = std::ranges::find(m_restValues, Handle(&object), &RestValue::object);
    // The first value seen is kept across states. With a rest of 10 and a key of 5 the object goes
    // to 15, and on the next visit to 15 again rather than 20.
    return known != m_restValues.end() ? known->value : m_restValues.emplace_back(RestValue{&object, present}).value;
}

float AnimatorLayer::ClipTime() const {
    const AnimationClip& clip = *m_state->clip;
    // Loops() is false for a clip of no length, so fmod never divides by 0. At 2.5 seconds a
    // looping 2 second clip is at 0.5.
    return static_cast<float>(clip.Loops() ? std::fmod(m_time, clip.Length()) : m_time);
}

void AnimatorLayer::Pose(SceneObject& owner, Tracks tracks) {
    if (!m_bindings) Bind(owner);
    const bool switches = tracks == Tracks::Switches;
    // A fade of 0 seconds never counts as fading, which also keeps the division below from having
    // 0 as its divisor.
    const bool fading = !switches && m_fadeElapsed < m_fadeSeconds;
    const float time = ClipTime();

    // A switch may deactivate the animator itself, or wake a component that plays another state.
    const int visit = m_visit;
    // The visit is compared first, because a changed state may have left no bindings to ask for
    // their size.
    for (size_t i = 0; visit == m_visit && i < m_bindings->size(); ++i) {
        Binding& binding = (*m_bindings)[i];
        const AnimatedProperty& property = *binding.track->property;
        if (!binding.object || (property.kind == Kind::Switch) != switches) continue;

        const Vec4 value = binding.rest + binding.track->Evaluate(time);
        // Empty at first, so the first value of a visit is always set. After that the setter runs
        // only when the track reaches a different value.
        if (switches && std::exchange(binding.lastSet, value) == value) continue;
        property.set(*binding.object, fading ? Lerp(binding.fadeFrom, value, m_fadeElapsed / m_fadeSeconds) : value);
    }
}

void AnimatorLayer::CallEvents(SceneObject& owner, double from, bool inclusive) {
    const AnimationClip& clip = *m_state->clip;
    const double length = clip.Length(), to = m_time;
    const int firstLap = clip.Loops() ? TruncateToInt(from / length) : 0;
    const int lastLap = clip.Loops() ? TruncateToInt(to / length) : 0;
    const int visit = m_visit;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::TimedEvent& event : clip.Events()) {
            const double time = lap * length + event.time;
            // Takes events after `from` up to and including `to`. In a looping 2 second clip that
            // moves from 1.5 to 4.5, laps 0 to 2 put an event of time 1 at 1, 3 and 5, and only
            // the one at 3 is called.
            if (time > to || time < from || (time == from && !inclusive)) continue;
            Guarded("clip event", [&] { event.call.Invoke(owner); });
            if (visit != m_visit) return;
        }
    }
}

}  // namespace Engine
