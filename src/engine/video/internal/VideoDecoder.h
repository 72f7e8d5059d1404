#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// An open MP4 file, as the video module offers it. It always has a current picture, at first the file's first. Times
/// are seconds from that one. A fault in the file throws std::runtime_error.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int64_t PictureCount() const = 0;

    /// When the next picture is due or, after the last, the video ends.
    virtual double PictureEnd() const = 0;
    /// False, with nothing changed, at the last picture.
    virtual bool NextPicture() = 0;
    virtual void Rewind() = 0;
    /// Stretches the current picture over `width` by `height` RGBA pixels, top row first.
    virtual void Draw(void* pixels, int width, int height) = 0;

    /// The whole first sound track; none when the file has none.
    virtual std::optional<AudioClip::Samples> ReadSound() const = 0;
};

}  // namespace Engine

/// The video module's entry; the caller owns the result. Pictures with a side longer than `maxSide` are refused.
extern "C" [[gnu::visibility("default")]] Engine::VideoDecoder* TrackmireOpenVideo(const char* file, int maxSide);
