/*
 * Plays an MP4 file picture by picture through FFmpeg and reads out its sound in one go. It
 * decodes one picture ahead of the current one, which tells when that next one is due and whether
 * there is one at all. Rewinding opens the file anew, and drawing converts the current picture to
 * RGBA at the size asked for. The sound is read through a track of its own, so it leaves the place
 * in the pictures alone.
 */
#include <stdexcept>

#include "engine/video/internal/VideoDecoder.h"
#include "engine/video/module/internal/Track.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine::FFmpeg {
namespace {

constexpr int PIXEL_BYTES = 4;
constexpr int SOUND_CHANNELS = 2;
constexpr int SOUND_RATE = 44100;
/// The sound is held whole in memory, so a small file must not be able to ask for hours of it.
constexpr size_t MAX_SOUND_VALUES = size_t{5} * 60 * SOUND_RATE * SOUND_CHANNELS;

class Decoder final : public VideoDecoder {
public:
    // Rewind comes first because the size is read from the first decoded picture, which it puts in
    // m_current.
    Decoder(std::string file, int maxSide) : m_file(std::move(file)) {
        Rewind();
        if (Width() > maxSide || Height() > maxSide) throw std::runtime_error("its pictures are too large");
    }

    int Width() const override { return m_current->width; }
    int Height() const override { return m_current->height; }
    int64_t PictureCount() const override { return m_track->FrameCount(); }
    double PictureEnd() const override;
    bool NextPicture() override;
    void Rewind() override;
    void Draw(void* pixels, int width, int height) override;
    std::optional<AudioClip::Samples> ReadSound() const override;

private:
    double SecondsOf(int64_t ticks) const { return static_cast<double>(ticks) * av_q2d(m_track->Stream().time_base); }
    // With a time base of 1/12800 and a first picture at tick 1024, m_start is 0.08, so a picture
    // at tick 1536 is due at 0.12 - 0.08 = 0.04 seconds.
    double TimeOf(const AVFrame& picture) const { return SecondsOf(picture.best_effort_timestamp) - m_start; }

    std::string m_file;
    std::optional<Track> m_track;
    Frame m_current;
    // Null when m_current is the last picture.
    Frame m_next;
    double m_start = 0;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> m_scaler{nullptr, sws_freeContext};
};

double Decoder::PictureEnd() const {
    return m_next ? TimeOf(*m_next) : TimeOf(*m_current) + SecondsOf(m_current->pkt_duration);
}

bool Decoder::NextPicture() {
    if (!m_next) return false;
    m_current = std::move(m_next);
    m_next = m_track->Read();
    return true;
}

void Decoder::Rewind() {
    m_track.emplace(m_file, AVMEDIA_TYPE_VIDEO);
    // NextPicture moves this first picture into m_current and reads the second. A missing track
    // and one without pictures both leave m_next null, and so end in the same exception.
    m_next = m_track->Exists() ? m_track->Read() : nullptr;
    if (!NextPicture()) throw std::runtime_error("it has no pictures");
    m_start = SecondsOf(m_current->best_effort_timestamp);
}

void Decoder::Draw(void* pixels, int width, int height) {
    const AVFrame& source = *m_current;
    // The old context is handed over: the call returns it if sizes and formats still match, and
    // otherwise frees it and makes another, so m_scaler must let go of it first.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), source.width, source.height,
                                        static_cast<AVPixelFormat>(source.format), width, height, AV_PIX_FMT_RGBA,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler) throw std::runtime_error("its pictures cannot be converted");
    constexpr int UNCHANGED = 1 << 16;
    // Colour plays no part in that match, so the picture's own matrix and range are set for each
    // drawing.
    const int* coefficients = sws_getCoefficients(source.colorspace);
    sws_setColorspaceDetails(m_scaler.get(), coefficients, source.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0,
                             UNCHANGED, UNCHANGED);

    // The scaler may write past the end of a row, so it gets a padded picture of its own.
    const Frame scaled = NewFrame();
    scaled->width = width;
    scaled->height = height;
    scaled->format = AV_PIX_FMT_RGBA;
    Check(sws_scale_frame(m_scaler.get(), scaled.get(), &source));
    av_image_copy_plane(static_cast<uint8_t*>(pixels), width * PIXEL_BYTES, scaled->data[0], scaled->linesize[0],
                        width * PIXEL_BYTES, height);
}

std::optional<AudioClip::Samples> Decoder::ReadSound() const {
    Track track(m_file, AVMEDIA_TYPE_AUDIO);
    if (!track.Exists()) return std::nullopt;
    const Owned<SwrContext, swr_free> resampler(swr_alloc());
    if (!resampler) throw std::bad_alloc();

    AudioClip::Samples sound{.values = {}, .channels = SOUND_CHANNELS, .rate = SOUND_RATE};
    // The limit is 26,460,000 values, or five minutes. It is tested between frames, so longer
    // sound is cut after the frame that reaches it, not refused.
    while (sound.values.size() < MAX_SOUND_VALUES) {
        const Frame decoded = track.Read();
        if (!decoded) break;
        const Frame converted = NewFrame();
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SOUND_RATE;
        av_channel_layout_default(&converted->ch_layout, SOUND_CHANNELS);
        Check(swr_convert_frame(resampler.get(), converted.get(), decoded.get()));
        const auto* values = reinterpret_cast<const int16_t*>(converted->data[0]);
        // nb_samples counts for one channel: 1024 samples are 2048 interleaved values.
        sound.values.insert(sound.values.end(), values, values + converted->nb_samples * SOUND_CHANNELS);
    }
    if (sound.values.empty()) return std::nullopt;
    return sound;
}

}  // namespace
}  // namespace Engine::FFmpeg

Engine::VideoDecoder* TrackmireOpenVideo(const char* file, int maxSide) {
    av_log_set_level(AV_LOG_QUIET);
    return new Engine::FFmpeg::Decoder(file, maxSide);
}
