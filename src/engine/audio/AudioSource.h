#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class Voice;
struct AudioMixerGroup;

/// Plays one clip, and any number of one-shots over it. Sound has no place in space, runs in real time whatever the
/// time scale, and catches up with changes at the end of each frame. Volume, pitch and pause apply to the one-shots
/// too. Disabling the source stops it.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Plays a clip once, outside any mixer, on an object that ends with it.
    static void PlayClipOnce(std::shared_ptr<const AudioClip> clip);

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    /// For the next `Play`.
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    const std::shared_ptr<const AudioMixerGroup>& OutputGroup() const { return m_group; }
    void SetOutputGroup(std::shared_ptr<const AudioMixerGroup> group) { m_group = std::move(group); }

    /// Starts the clip afresh, also when paused. The delay counts samples at 44,100 a second, and ends with a frame.
    void Play(uint64_t delaySamples = 0);
    /// Ignored while paused, or they would all sound together afterwards.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause() { m_paused = true; }
    void UnPause() { m_paused = false; }
    /// Whether the clip or a one-shot is sounding or waiting to. False while paused.
    bool IsPlaying() const { return !m_paused && (m_voice || !m_oneShots.empty()); }

private:
    void OnCreated() override;
    void OnDisabled() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    void Advance(double seconds);

    std::shared_ptr<const AudioClip> m_clip;
    std::shared_ptr<const AudioMixerGroup> m_group;
    std::unique_ptr<Voice> m_voice;
    std::vector<std::unique_ptr<Voice>> m_oneShots;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_paused = false;
    bool m_appPaused = false;
    bool m_destroyWhenSilent = false;
};

}  // namespace Engine
