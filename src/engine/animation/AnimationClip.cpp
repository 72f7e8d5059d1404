/*
 * Turns the JSON of a clip into tracks of keys and a list of events, and works out a track's value
 * at a given time. Each track name is split into a target path and a property, and that property
 * decides how the key values are read and whether they step. Keys must come in order of time,
 * while events are sorted here. Tracks, events and an explicit length all feed one length that can
 * only grow, so the order in which the fields are read does not matter.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {

using Platform::Json;
using Platform::JsonList;

AnimationClip::Key ReadKey(const Json& json, const AnimatedProperty& property) {
    const JsonList& parts = ExpectList(json);
    if (parts.size() < 2 || parts.size() > 3) ThrowExpected("[time, value] or [time, value, easing]", json);
    AnimationClip::Key key{.value = property.read(parts[1])};
    ReadField(parts[0], key.time, {});
    if (parts.size() == 3) ReadField(parts[2], key.easing, {});
    if (property.kind == AnimatedProperty::Kind::Switch) key.easing = Easing::Step;
    return key;
}

/// A list of keys, or one value that is held throughout.
std::vector<AnimationClip::Key> ReadKeys(const Json& json, const AnimatedProperty& property) {
    const auto* list = json.If<JsonList>();
    // A value may itself be a list, such as [1, 2], so only a list whose first element is a list
    // counts as keys. Anything else becomes a single key at time 0.
    if (!list || list->empty() || !list->front().Is<JsonList>()) return {{.value = property.read(json)}};

    std::vector<AnimationClip::Key> keys;
    for (const Json& key : *list) keys.push_back(ReadKey(key, property));
    if (!std::ranges::is_sorted(keys, {}, &AnimationClip::Key::time)) ThrowExpected("keys in order of time", json);
    return keys;
}

}  // namespace

Vec4 AnimationClip::Track::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value is held, as the last one is after the end. Reading it relies
    // on the track having at least one key, which ReadKeys ensures.
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The next key is strictly later than the time and the last one is not, so the divisor is
    // above zero even when keys share a time. With keys at 1 and 3, time 1.5 gives Ease 0.25.
    return LerpUnclamped(last.value, next->value, Ease(next->easing, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Field("tracks", &AnimationClip::ReadTracks)
        .Field("events", &AnimationClip::ReadEvents)
        .Field("length", &AnimationClip::LastAtLeast)
        .Field("loop", &AnimationClip::m_loop);
}

void AnimationClip::ReadTracks(const Json& tracks) {
    for (const auto& [name, keys] : ExpectTable(tracks)) {
        // The last dot splits the name, so "Hand.angle" drives "angle" on "Hand", and the target
        // path may contain dots itself.
        const size_t dot = name.rfind('.');
        const bool named = dot != std::string::npos;
        const AnimatedProperty& property = AnimatedProperty::Named(named ? name.substr(dot + 1) : name);
        m_tracks.push_back({named ? name.substr(0, dot) : "", &property, ReadKeys(keys, property)});
        LastAtLeast(m_tracks.back().keys.back().time);
    }
}

void AnimationClip::ReadEvents(const Json& events) {
    for (const Json& json : ExpectList(events)) {
        const JsonList& parts = ExpectList(json);
        if (parts.size() != 2) ThrowExpected("[time, call]", json);
        TimedEvent& event = m_events.emplace_back();
        ReadField(parts[0], event.time, {});
        ReadField(parts[1], event.call, {});
        LastAtLeast(event.time);
    }
    // Stable, so that events at the same time are called in the order in which the clip lists
    // them.
    std::ranges::stable_sort(m_events, {}, &TimedEvent::time);
}

}  // namespace Engine
