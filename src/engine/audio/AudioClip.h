#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A sound. Its resource path is that of an Ogg Vorbis file without the ".ogg". The file is not read before its length
/// or its samples are needed, and throws AssetError then if it is faulty.
class AudioClip {
public:
    /// Mono, or stereo with the channels taking turns.
    struct Samples {
        std::vector<int16_t> values;
        int channels = 1;
        int rate = 44100;
    };

    /// Throws AssetError when there is no such file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Throws std::invalid_argument for samples that cannot be played.
    static std::shared_ptr<AudioClip> FromSamples(Samples samples);

    /// In seconds.
    float Length() const;
    const Samples& GetSamples() const;

private:
    std::string m_file;
    mutable std::optional<float> m_length;
    mutable std::optional<Samples> m_samples;
};

}  // namespace Engine
