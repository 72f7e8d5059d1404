#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class AudioClip;

/// An OpenAL device with its context, and the clips that have been handed to it. One can be open at a time.
class AudioDevice {
public:
    /// Null when there is none.
    static std::shared_ptr<AudioDevice> OpenDefault();
    static std::shared_ptr<AudioDevice> OpenLoopback(int sampleRate);

    ~AudioDevice();

    /// The id of a new source that holds the clip and has not started; 0 when no more are to be had.
    unsigned CreateSource(const std::shared_ptr<const AudioClip>& clip);
    void DeleteSource(unsigned source);
    /// The source plays to its end, and is deleted some time after that.
    void Abandon(unsigned source);

    void Render(std::span<float> samples);

private:
    struct Context;

    static std::shared_ptr<AudioDevice> Open(std::unique_ptr<Context> context, const int* attributes);
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);
    void Sweep();

    std::unique_ptr<Context> m_context;
    std::map<std::shared_ptr<const AudioClip>, unsigned> m_buffers;
    std::map<unsigned, std::shared_ptr<const AudioClip>> m_sources;
    std::vector<unsigned> m_abandoned;
};

}  // namespace Engine
