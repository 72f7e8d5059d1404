#pragma once

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "services/audio/AudioManager.h"

namespace TQAudio::Interface {

/// Gives the audio service its mixer and its sounds, from the first scene.
class AudioInterface final : public Engine::Component, public AudioManager::IDelegate {
public:
    static void Describe(Engine::Fields<AudioInterface>& fields);

    Engine::AudioMixer& GetAudioMixer() override { return m_audioMixer.value(); }
    const std::string& GetAllSnapshot() const override { return m_allSnapshot; }
    const std::string& GetNoneSnapshot() const override { return m_noneSnapshot; }
    const std::string& GetMusicSnapshot() const override { return m_musicSnapshot; }
    const std::string& GetSFXSnapshot() const override { return m_sfxSnapshot; }
    const AudioSoundList& GetAudioSoundList() const override {
        return m_audioSoundList ? *m_audioSoundList : AudioSoundList::Silent();
    }

private:
    void LoadMixer(const std::string& path) { m_audioMixer.emplace(path); }

    std::optional<Engine::AudioMixer> m_audioMixer;
    std::string m_allSnapshot;
    std::string m_noneSnapshot;
    std::string m_musicSnapshot;
    std::string m_sfxSnapshot;
    std::shared_ptr<const AudioSoundList> m_audioSoundList;
};

}  // namespace TQAudio::Interface
