#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/OrderedMap.h"

namespace Engine {

/// A bus of a mixer. What is routed to it is scaled by its volume and by that of every group above it.
struct AudioMixerGroup {
    float Gain() const { return volume * (parent ? parent->Gain() : 1); }

    std::string name;
    std::shared_ptr<const AudioMixerGroup> parent;
    float volume = 1;
};

/// Ordered groups, and named snapshots of their volumes. In its asset each group names its parent, which comes before
/// it, and a snapshot lists the groups that are not at full volume:
///
///     {"groups": {"Master": null, "Music": "Master"}, "snapshots": {"All": {}, "Quiet": {"Music": 0.2}}}
class AudioMixer {
public:
    /// A mixer of its own, at full volume. Throws AssetError.
    explicit AudioMixer(const std::string& path);

    std::vector<std::shared_ptr<const AudioMixerGroup>> Groups() const;
    /// Takes effect at once. Throws AssetError for a snapshot that the mixer does not have.
    void TransitionTo(const std::string& snapshot);

private:
    using Volumes = Platform::OrderedMap<std::string, float>;

    Platform::OrderedMap<std::string, std::shared_ptr<AudioMixerGroup>> m_groups;
    Platform::OrderedMap<std::string, Volumes> m_snapshots;
};

}  // namespace Engine
