#include "services/audio/AudioChannel.h"

#include "engine/audio/AudioClip.h"

namespace TQAudio {
namespace {

bool IsInstant(float time) {
    return time < 1e-6f;
}

}  // namespace

void AudioChannel::Init(std::shared_ptr<const Engine::AudioMixerGroup> mixerGroup) {
    m_source = &Object().AddComponent<Engine::AudioSource>();
    m_source->SetOutputGroup(std::move(mixerGroup));
}

void AudioChannel::Play(const AudioClipReference& clipRef, uint64_t delay, bool force, bool looping,
                        Engine::Action callback, float pitch) {
    if (!clipRef.audioClip || (m_source->IsPlaying() && !force)) return;
    m_source->SetClip(clipRef.audioClip);
    m_source->SetPitch(pitch);
    m_source->SetVolume(clipRef.volume * m_baseVolume);
    m_source->SetLoop(looping);
    m_callback = std::move(callback);
    StartRoutine(CallBackAfter(clipRef.audioClip->Length()));
    m_source->Play(delay);
}

Engine::Routine AudioChannel::CallBackAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (const Engine::Action callback = m_callback) callback();  // a copy, as it may play the next clip
}

void AudioChannel::PlayOneShot(const AudioClipReference& clipRef, float volume, float pitch) {
    if (!clipRef.audioClip) return;
    m_source->PlayOneShot(clipRef.audioClip, clipRef.volume * volume);
    m_source->SetPitch(pitch);
}

void AudioChannel::Pause(float time) {
    m_channelPaused = true;
    if (IsInstant(time)) {
        m_source->Pause();
    } else {
        StartFade(0, time);
    }
}

void AudioChannel::Unpause(float time) {
    m_channelPaused = false;
    if (IsInstant(time)) {
        m_source->UnPause();
    } else {
        StartFade(m_baseVolume, time);
    }
}

void AudioChannel::StartFade(float target, float time) {
    m_fade.Stop();
    m_fade = StartRoutine(Fade(target, time));
}

Engine::Routine AudioChannel::Fade(float target, float time) {
    if (target > 0) m_source->UnPause();
    if (m_source->Volume() != target) co_await RampVolume(m_source, target, time);
    if (target <= 0) m_source->Pause();
}

Engine::Routine AudioChannel::RampVolume(Engine::Handle<Engine::AudioSource> source, float target, float time) {
    const float initial = source->Volume();
    for (float timer = 0; timer < time;) {
        timer += Engine::Time::DeltaTime();
        source->SetVolume(Engine::Lerp(initial, target, timer / time));
        co_await Engine::NextFrame();
    }
    source->SetVolume(target);
}

}  // namespace TQAudio
