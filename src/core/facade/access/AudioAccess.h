#pragma once

#include <cstdint>
#include <functional>

#include "core/audio/AudioSoundList.h"

namespace TQAudio {

class AudioChannel;

/// A channel's number is its group's place in the mixer. Those after CHANNEL_SFX are further effect channels.
constexpr int CHANNEL_ONESHOT = -1;
constexpr int CHANNEL_MASTER = 0;
constexpr int CHANNEL_MUSIC = 1;
constexpr int CHANNEL_SFX = 2;

}  // namespace TQAudio

namespace TQCore {

/// Sounds, music and the player's two switches. A clip for a channel that does not exist is played once, outside the
/// mixer.
class AudioAccess {
public:
    using Clip = TQAudio::AudioClipReference;

    virtual ~AudioAccess() = default;

    /// Replaces the channel's clip; without `force`, only when that has ended. `delay` counts samples at 44,100 a
    /// second. `callback` runs after the clip's length in game time, even when the clip was stopped.
    void PlaySFX(const Clip& clip, uint64_t delay = 0, bool force = true, bool looping = false,
                 std::function<void()> callback = {}, int channel = TQAudio::CHANNEL_SFX, float pitch = 1) {
        Play(clip, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayMusic(const Clip& clip, uint64_t delay = 0, bool force = true, bool looping = false,
                   std::function<void()> callback = {}, int channel = TQAudio::CHANNEL_MUSIC, float pitch = 1) {
        Play(clip, channel, delay, force, looping, std::move(callback), pitch);
    }
    /// Plays over whatever the channel is playing. The pitch is the whole channel's.
    void PlayOneShotSFX(const Clip& clip, float volume = 1, int channel = TQAudio::CHANNEL_SFX, float pitch = 1) {
        PlayOneShot(clip, channel, volume, pitch);
    }
    virtual void Stop(int channel) = 0;

    /// These three throw for a channel that does not exist.
    virtual TQAudio::AudioChannel& GetChannel(int channel) const = 0;
    virtual void SetChannelVolumeInTime(int channel, float volume, float time) = 0;
    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }

    virtual const TQAudio::AudioSoundList& AudioSoundList() const = 0;

    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SFXEnabled() const = 0;
    virtual void SetSFXEnabled(bool enabled) = 0;

private:
    virtual void Play(const Clip& clip, int channel, uint64_t delay, bool force, bool looping,
                      std::function<void()> callback, float pitch) = 0;
    virtual void PlayOneShot(const Clip& clip, int channel, float volume, float pitch) = 0;
};

}  // namespace TQCore
