#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/math/Easing.h"
#include "engine/scene/Invocation.h"
#include "engine/scene/assets/Fields.h"

namespace Engine {

/// Keyframes and events over time, in seconds. docs/ui.md has the format.
class AnimationClip {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Easing easing = Easing::Linear;  ///< of the way to this key
    };

    struct Track {
        Vec4 Evaluate(float time) const;

        std::string target;  ///< empty for the animated object itself
        const AnimatedProperty* property = nullptr;
        std::vector<Key> keys;  ///< never empty
    };

    struct TimedEvent {
        float time = 0;
        Invocation call;
    };

    static void Describe(Fields<AnimationClip>& fields);

    /// Up to the last key or event, or longer when the clip says so.
    float Length() const { return m_length; }
    bool Loops() const { return m_loop && m_length > 0; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return m_events; }

private:
    void ReadTracks(const Platform::Json& tracks);
    void ReadEvents(const Platform::Json& events);
    void LastAtLeast(float seconds) { m_length = glm::max(m_length, seconds); }

    std::vector<Track> m_tracks;
    std::vector<TimedEvent> m_events;
    float m_length = 0;
    bool m_loop = false;
};

}  // namespace Engine
