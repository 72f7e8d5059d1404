#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine::FFmpeg {

template <class T, void (*release)(T**)>
struct Releaser {
    void operator()(T* object) const { release(&object); }
};
template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// Throws std::runtime_error for a negative result.
void Check(int result);
Frame NewFrame();

/// Decodes the first track of one kind in an MP4 file, from start to end.
class Track {
public:
    static constexpr int64_t MAX_PIXELS = 4096 * 4096;

    /// Throws when the file is no MP4 or was cut short.
    Track(const std::string& file, AVMediaType kind);

    bool Exists() const { return m_stream != nullptr; }
    const AVStream& Stream() const { return *m_stream; }
    int FrameCount() const { return avformat_index_get_entries_count(m_stream); }

    /// Null after the last.
    Frame Read();

private:
    void CheckComplete() const;
    void OpenDecoder();
    void FeedDecoder();

    Owned<AVFormatContext, avformat_close_input> m_file;
    Owned<AVCodecContext, avcodec_free_context> m_decoder;
    AVStream* m_stream = nullptr;
};

}  // namespace Engine::FFmpeg
