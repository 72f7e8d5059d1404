#pragma once

#include "core/audio/AudioClipReference.h"
#include "core/scene/BaseBehaviour.h"
#include "engine/audio/AudioSource.h"

namespace TQAudio {

/// The source that plays into one group of the mixer.
class AudioChannel final : public TQCore::Utils::BaseBehaviour {
public:
    void Init(std::shared_ptr<const Engine::AudioMixerGroup> mixerGroup);

    /// After the clip's length in game time the channel's callback runs, whichever clip has set it by then.
    void Play(const AudioClipReference& clipRef, uint64_t delay, bool force, bool looping, Engine::Action callback,
              float pitch);
    void PlayOneShot(const AudioClipReference& clipRef, float volume, float pitch);
    void Stop() { m_source->Stop(); }
    void SetLooping(bool looping) { m_source->SetLoop(looping); }

    /// The base volume, which applies from the next `Play` or fade in.
    float GetVolume() const { return m_baseVolume; }
    void SetVolume(float volume) { m_baseVolume = volume; }

    /// These two fade over `time` seconds.
    void Pause(float time);
    void Unpause(float time);
    bool GetChannelPaused() const { return m_channelPaused; }

    Engine::AudioSource& GetAudioSource() const { return *m_source; }
    const Engine::AudioMixerGroup& GetAudioMixerGroup() const { return *m_source->OutputGroup(); }

    /// Moves a source's volume in a straight line, over `time` seconds of game time.
    static Engine::Routine RampVolume(Engine::Handle<Engine::AudioSource> source, float target, float time);

private:
    void StartFade(float target, float time);
    Engine::Routine Fade(float target, float time);
    Engine::Routine CallBackAfter(float seconds);

    Engine::Handle<Engine::AudioSource> m_source;
    Engine::Action m_callback;
    Engine::RoutineHandle m_fade;
    float m_baseVolume = 1;
    bool m_channelPaused = false;
};

}  // namespace TQAudio
