#pragma once

#include <string>
#include <vector>

#include "core/facade/access/AudioAccess.h"
#include "engine/scene/lifetime/Handle.h"

namespace Engine {
class AudioMixer;
class AudioSource;
}  // namespace Engine

namespace TQAudio {

/// The audio service: a channel for each group of the mixer. The player's switches pick the mixer's snapshot, except
/// while a full-screen ad shows, when everything is silent.
class AudioManager final : public TQCore::AudioAccess, public Engine::Tracked {
public:
    class IDelegate {
    public:
        virtual Engine::AudioMixer& GetAudioMixer() = 0;
        /// The names of the mixer's snapshots, by what is audible in them.
        virtual const std::string& GetAllSnapshot() const = 0;
        virtual const std::string& GetNoneSnapshot() const = 0;
        virtual const std::string& GetMusicSnapshot() const = 0;
        virtual const std::string& GetSFXSnapshot() const = 0;
        virtual const TQAudio::AudioSoundList& GetAudioSoundList() const = 0;

    protected:
        ~IDelegate() = default;
    };

    /// Without a delegate there are no channels and no sounds in the list.
    void Initialise(Engine::Handle<IDelegate> delegate);

    void Play(const Clip& clip, int channel, uint64_t delay, bool force, bool looping, std::function<void()> callback,
              float pitch) override;
    void PlayOneShot(const Clip& clip, int channel, float volume, float pitch) override;
    void Stop(int channel) override;

    /// These throw for a channel that does not exist.
    AudioChannel& GetChannel(int channel) const override { return *m_channels.at(static_cast<size_t>(channel)); }
    Engine::AudioSource& GetAudioSourceForChannel(int channel) const;
    void SetLooping(int channel, bool looping);
    void SetChannelVolumeInTime(int channel, float volume, float time) override;
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);

    const TQAudio::AudioSoundList& AudioSoundList() const override;

    bool MusicEnabled() const override { return m_musicEnabled; }
    void SetMusicEnabled(bool enabled) override { SetSwitch(m_musicEnabled, enabled, "Audio Music"); }
    bool SFXEnabled() const override { return m_sfxEnabled; }
    void SetSFXEnabled(bool enabled) override { SetSwitch(m_sfxEnabled, enabled, "Audio SFX"); }

private:
    bool HasChannel(int channel) const { return channel >= 0 && channel < std::ssize(m_channels); }
    void CreateChannels();
    void SetSwitch(bool& flag, bool enabled, const char* system);
    struct Audible {
        bool music = false;
        bool sfx = false;
    };
    void UpdateChannels() { MakeAudible({.music = m_musicEnabled, .sfx = m_sfxEnabled}); }
    void MakeAudible(Audible audible);

    Engine::Handle<IDelegate> m_delegate;
    std::vector<Engine::Handle<AudioChannel>> m_channels;
    bool m_musicEnabled = true;
    bool m_sfxEnabled = true;
};

}  // namespace TQAudio
