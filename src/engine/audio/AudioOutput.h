#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// Where the running app's sound goes. An app has none until one is opened, and then nothing is decoded or mixed;
/// sources keep time either way. It closes with the app.
class AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Opens the system's sound device for the running app. Without one it logs a warning and returns false.
    static bool OpenDevice();
    /// Mixes into memory instead, and only when `Render` asks.
    static AudioOutput& OpenLoopback();

    ~AudioOutput();

    /// The next stretch of the loopback mix, as mono samples.
    std::vector<float> Render(double seconds);

private:
    friend class AudioVoice;
    struct Device;

    explicit AudioOutput(std::shared_ptr<Device> device);

    std::shared_ptr<Device> m_device;
};

}  // namespace Engine
