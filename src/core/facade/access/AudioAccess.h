#pragma once

#include <cstdint>
#include <functional>
#include <optional>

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

/// How PlaySFX and PlayMusic play a clip. Name only what differs: `PlaySFX(clip, {.looping = true})`.
struct PlayOptions {
    /// Counts samples at 44,100 a second.
    uint64_t delay = 0;
    /// Replaces the channel's clip; otherwise plays only when that has ended.
    bool force = true;
    bool looping = false;
    /// Runs after the clip's length in game time, even when the clip was stopped.
    std::function<void()> callback;
    /// None for the operation's own channel: effects for PlaySFX, music for PlayMusic.
    std::optional<int> channel;
    float pitch = 1;
};

/// Sounds, music and the player's two switches. A clip for a channel that does not exist is played once, outside the
/// mixer.
class AudioAccess {
public:
    using Clip = TQAudio::AudioClipReference;

    virtual ~AudioAccess() = default;

    void PlaySFX(const Clip& clip, PlayOptions options = {}) {
        PlayOnChannel(clip, TQAudio::CHANNEL_SFX, std::move(options));
    }
    void PlayMusic(const Clip& clip, PlayOptions options = {}) {
        PlayOnChannel(clip, TQAudio::CHANNEL_MUSIC, std::move(options));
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
    void PlayOnChannel(const Clip& clip, int ownChannel, PlayOptions options) {
        Play(clip, options.channel.value_or(ownChannel), options.delay, options.force, options.looping,
             std::move(options.callback), options.pitch);
    }
    virtual void Play(const Clip& clip, int channel, uint64_t delay, bool force, bool looping,
                      std::function<void()> callback, float pitch) = 0;
    virtual void PlayOneShot(const Clip& clip, int channel, float volume, float pitch) = 0;
};

}  // namespace TQCore
