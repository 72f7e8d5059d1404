#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioDevice;

/// Where the running app's sound goes. An app has none until one is opened, and until then nothing is decoded or
/// mixed; sources keep time either way. It closes with the app.
class AudioOutput {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Opens the system's sound device for the running app. Without one it logs a warning and returns false.
    static bool OpenDevice();
    /// Mixes into memory instead, and only when `Render` asks.
    static AudioOutput& OpenLoopback();

    explicit AudioOutput(std::shared_ptr<AudioDevice> device) : m_device(std::move(device)) {}

    /// The next stretch of the loopback mix, as mono samples.
    std::vector<float> Render(double seconds);

    const std::shared_ptr<AudioDevice>& Device() const { return m_device; }

private:
    std::shared_ptr<AudioDevice> m_device;
};

}  // namespace Engine
