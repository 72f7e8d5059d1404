/*
 * Provides sounds either from Ogg Vorbis files or from samples made in code. Loading only checks
 * that the file exists; the length and the samples are each read when first asked for and then
 * kept in the clip. A clip made from samples has both filled in from the start, so it never turns
 * to a file.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <stdexcept>

#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;

// The decoder reads from m_bytes in place instead of copying them. The bytes are declared first so
// that they are destroyed last, after the decoder has been closed.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& path) : m_bytes(Assets::Get().ReadFile(path)) {
        m_decoder.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(m_bytes.data()),
                                               static_cast<int>(m_bytes.size()), nullptr, nullptr));
        if (!m_decoder) throw AssetError(path + ": not an Ogg Vorbis file");
    }

    float Length() const { return stb_vorbis_stream_length_in_seconds(m_decoder.get()); }

    AudioClip::Samples Decode() const {
        const stb_vorbis_info info = stb_vorbis_get_info(m_decoder.get());
        const int channels = std::min(info.channels, MAX_CHANNELS);
        // The stream length counts samples per channel, so it is multiplied by the channels to get
        // room for the interleaved values.
        std::vector<int16_t> values(size_t{stb_vorbis_stream_length_in_samples(m_decoder.get())} * channels);
        const int frames = stb_vorbis_get_samples_short_interleaved(m_decoder.get(), channels, values.data(),
                                                                    static_cast<int>(values.size()));
        // The decoder returns the frames it really produced, which may be fewer than the stream
        // announced, so the unused rest is cut off.
        values.resize(static_cast<size_t>(frames) * channels);
        return {std::move(values), channels, static_cast<int>(info.sample_rate)};
    }

private:
    std::string m_bytes;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_decoder{nullptr, stb_vorbis_close};
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_file = path + ".ogg";
    if (!Assets::Get().FindFile(clip->m_file)) throw AssetError(clip->m_file + ": no such sound");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(Samples samples) {
    // The rate and channels are tested first because they are divisors: the channels in the last
    // test here, and both in the length below.
    if (samples.rate <= 0 || samples.channels < 1 || samples.channels > MAX_CHANNELS ||
        samples.values.size() % samples.channels != 0) {
        throw std::invalid_argument("a clip needs a sample rate and whole mono or stereo frames");
    }
    auto clip = std::make_shared<AudioClip>();
    const size_t frames = samples.values.size() / samples.channels;
    // In stereo, 88200 values are 44100 frames, which last 1 second at a rate of 44100.
    clip->m_length = static_cast<float>(frames) / static_cast<float>(samples.rate);
    clip->m_samples = std::move(samples);
    return clip;
}

float AudioClip::Length() const {
    // Takes the length from the stream without decoding the samples, so asking for it alone stays
    // cheap.
    if (!m_length) m_length = VorbisFile(m_file).Length();
    return *m_length;
}

const AudioClip::Samples& AudioClip::GetSamples() const {
    // Decoded once and not replaced afterwards, so the returned reference holds for as long as the
    // clip lives.
    if (!m_samples) m_samples = VorbisFile(m_file).Decode();
    return *m_samples;
}

}  // namespace Engine
