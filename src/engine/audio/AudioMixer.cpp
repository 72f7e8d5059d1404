/*
 * Builds a tree of volume groups from a mixer file and sets their volumes from named snapshots.
 * The constructor checks each group name that the file uses, so TransitionTo only has to look for
 * the snapshot itself.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include "engine/scene/assets/Fields.h"

namespace Engine {
namespace {

struct MixerFile {
    static void Describe(Fields<MixerFile>& fields) {
        fields.Field("groups", &MixerFile::parents).Field("snapshots", &MixerFile::snapshots);
    }

    // Each group with the name of its parent, or with nothing for a group that has none.
    Platform::OrderedMap<std::string, std::optional<std::string>> parents;
    Platform::OrderedMap<std::string, Platform::OrderedMap<std::string, float>> snapshots;
};

}  // namespace

AudioMixer::AudioMixer(const std::string& path) {
    // Finds only groups that are already built. A parent must therefore be listed before its
    // children, which also rules out cycles.
    const auto findGroup = [&](const std::string& name) {
        if (const auto* group = m_groups.Find(name)) return *group;
        throw AssetError(fmt::format("{}.json: the group \"{}\" is used before it is listed", path, name));
    };

    const auto file = LoadAsset<MixerFile>(path);
    for (const auto& [name, parent] : file->parents) {
        m_groups.Set(name, std::make_shared<AudioMixerGroup>(name, parent ? findGroup(*parent) : nullptr));
    }
    m_snapshots = file->snapshots;
    for (const auto& [name, volumes] : m_snapshots) {
        // Called only for its error, so that a misspelt group shows when the mixer is loaded.
        for (const auto& [group, volume] : volumes) findGroup(group);
    }
}

std::vector<std::shared_ptr<const AudioMixerGroup>> AudioMixer::Groups() const {
    std::vector<std::shared_ptr<const AudioMixerGroup>> groups;
    for (const auto& [name, group] : m_groups) groups.push_back(group);
    return groups;
}

void AudioMixer::TransitionTo(const std::string& snapshot) {
    const Volumes* volumes = m_snapshots.Find(snapshot);
    if (!volumes) throw AssetError(fmt::format("the mixer has no snapshot \"{}\"", snapshot));
    for (const auto& [name, group] : m_groups) {
        const float* volume = volumes->Find(name);
        // A group that the snapshot leaves out goes back to 1, so the result does not depend on
        // which snapshot was set before.
        group->volume = volume ? *volume : 1;
    }
}

}  // namespace Engine
