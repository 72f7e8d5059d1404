/*
 * Wraps OpenAL: opens a device with its context, turns clips into buffers, and hands out source
 * ids to voices. A clip is uploaded once, on first use, and its buffer is shared by every source
 * that plays it. Nothing is freed on a timer; each CreateSource first sweeps out abandoned sources
 * that have stopped and buffers that nobody needs.
 */
#include "engine/audio/internal/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct AudioDevice::Context {
    explicit Context(ALCdevice* opened) : device(opened) {}
    // Copes with a half-opened state, so Open can simply drop it on failure. The context has to be
    // released before it is destroyed, and destroyed before its device is closed.
    ~Context() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    // Nothing is placed in space, so filtering for headphones would only dull the sound. No effects are used, and each
    // of the library's voices keeps room for every effect send.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return Open(std::make_unique<Context>(alcOpenDevice(nullptr)), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    // A loopback device has no format of its own, so channels, sample type and rate must all be
    // given. The final 0 ends the list.
    return Open(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes);
}

std::shared_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Context> context, const int* attributes) {
    if (context->device) context->context = alcCreateContext(context->device, attributes);
    if (!context->context || !alcMakeContextCurrent(context->context)) return nullptr;
    auto device = std::make_shared<AudioDevice>();
    device->m_context = std::move(context);
    return device;
}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. The
    // context is a member, so it outlives this body.
    for (const auto& [source, clip] : m_sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

unsigned AudioDevice::CreateSource(const std::shared_ptr<const AudioClip>& clip) {
    Sweep();
    const ALuint buffer = BufferOf(clip);
    ALuint source = 0;
    // Clears any older error, so that the check below speaks only of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Holding the clip here keeps its use count above 1, and so its buffer alive, for as long as
    // the source exists.
    m_sources.emplace(source, clip);
    return source;
}

void AudioDevice::DeleteSource(unsigned source) {
    alDeleteSources(1, &source);
    m_sources.erase(source);
}

void AudioDevice::Abandon(unsigned source) {
    m_abandoned.push_back(source);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames here, which equals the number of floats only because the loopback
    // format is mono.
    alcRenderSamplesSOFT(m_context->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Clips are told apart by pointer, not by content.
    if (const auto known = m_buffers.find(clip); known != m_buffers.end()) return known->second;
    const AudioClip::Samples& samples = clip->GetSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
    return m_buffers[clip] = buffer;
}

void AudioDevice::Sweep() {
    // Runs before the buffers are looked at, since deleting a source lets go of its clip.
    std::erase_if(m_abandoned, [this](ALuint source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) DeleteSource(source);
        return state != AL_PLAYING;
    });
    std::erase_if(m_buffers, [](const auto& entry) {
        // A count of 1 means that the map's own key is the last owner, so no source or other
        // holder is left.
        const bool unused = entry.first.use_count() == 1;
        if (unused) alDeleteBuffers(1, &entry.second);
        return unused;
    });
}

}  // namespace Engine
