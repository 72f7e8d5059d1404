/*
 * Opens the sound device and provides it as state of the running app, where each voice looks it up
 * when it begins. If the default device fails to open, nothing is provided and voices run
 * silently; a missing loopback device throws instead.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/internal/AudioDevice.h"
#include "engine/scene/lifetime/AppState.h"
#include "platform/diagnostics/Log.h"

namespace Engine {

bool AudioOutput::OpenDevice() {
    auto device = AudioDevice::OpenDefault();
    if (!device) {
        Platform::Log::Warning("No sound device could be opened; the game plays without sound");
        return false;
    }
    Provide(std::make_shared<AudioOutput>(std::move(device)));
    return true;
}

AudioOutput& AudioOutput::OpenLoopback() {
    auto device = AudioDevice::OpenLoopback(SAMPLE_RATE);
    if (!device) throw std::runtime_error("OpenAL has no loopback device");
    return Provide(std::make_shared<AudioOutput>(std::move(device)));
}

std::vector<float> AudioOutput::Render(double seconds) {
    // One float per frame, as the loopback mix is mono: 0.5 seconds give 22050.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)));
    m_device->Render(samples);
    return samples;
}

}  // namespace Engine
