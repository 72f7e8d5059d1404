#pragma once

#include <memory>

namespace Engine {

class AudioClip;
class AudioDevice;

/// One playing of a clip. Its place in the clip follows the app's clock; the sound device, if any, is told to match.
class Voice {
public:
    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Controls&) const = default;
    };

    Voice(std::shared_ptr<const AudioClip> clip, float volume, double delay);
    /// Cuts the sound off, unless it has finished.
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Lets `seconds` pass under the controls that held so far, and applies the new ones.
    void Advance(double seconds, const Controls& controls);
    bool IsFinished() const { return m_finished; }

private:
    void Begin(const Controls& controls);
    void Send(const Controls& controls) const;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume;
    float m_length;
    double m_delay;
    double m_position = 0;
    Controls m_controls{.paused = true};  // no time counts before the first Advance
    bool m_begun = false;
    bool m_finished = false;
    std::shared_ptr<AudioDevice> m_device;
    unsigned m_source = 0;
};

}  // namespace Engine
