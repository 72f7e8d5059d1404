/*
 * Drives the voices of one scene object: play calls only create them, and the Present event of
 * each frame lets time pass for them through Advance. That step hands them the current gain, pitch
 * and pause state, and drops those that have finished. Stop destroys the voices at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/Voice.h"
#include "engine/scene/loop/Runtime.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 3;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayClipOnce(std::shared_ptr<const AudioClip> clip) {
    auto& source = SceneObject::Create("One-shot sound").AddComponent<AudioSource>();
    // With a null clip no voice is added, so the first Advance finds silence and destroys the
    // object.
    source.m_destroyWhenSilent = true;
    source.PlayOneShot(std::move(clip));
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    // The comparison is written so that NaN also ends up at MIN_PITCH.
    m_pitch = pitch > MIN_PITCH ? std::min(pitch, MAX_PITCH) : MIN_PITCH;
}

void AudioSource::Play(uint64_t delaySamples) {
    if (!m_clip || !IsActiveAndEnabled()) return;
    // Voices count in seconds: 22050 samples become 0.5.
    m_voice = std::make_unique<Voice>(m_clip, 1, static_cast<double>(delaySamples) / AudioOutput::SAMPLE_RATE);
    m_paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || m_paused || !IsActiveAndEnabled()) return;
    m_oneShots.push_back(std::make_unique<Voice>(std::move(clip), volumeScale, 0));
}

void AudioSource::Stop() {
    m_voice.reset();
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::OnCreated() {
    FrameEvents::Get().Present.Add(this, [this] { Advance(Time::UnscaledDeltaTime()); });
}

void AudioSource::OnApplicationPause(bool paused) {
    m_appPaused = paused;
    Advance(0);  // no frame may follow
}

void AudioSource::Advance(double seconds) {
    Voice::Controls controls{
        .gain = m_volume * (m_group ? m_group->Gain() : 1), .pitch = m_pitch, .paused = m_paused || m_appPaused};
    // One-shots are advanced before the loop flag is set, so they never loop.
    for (const auto& oneShot : m_oneShots) oneShot->Advance(seconds, controls);
    std::erase_if(m_oneShots, [](const auto& oneShot) { return oneShot->IsFinished(); });

    if (m_voice) {
        controls.loop = m_loop;
        m_voice->Advance(seconds, controls);
        if (m_voice->IsFinished()) m_voice.reset();
    }
    // Comes last, once finished voices are gone and IsPlaying can turn false.
    if (m_destroyWhenSilent && !IsPlaying()) Object().Destroy();
}

}  // namespace Engine
