/*
 * Opens one track of an MP4 file and hands out its decoded frames in order. The constructor picks
 * the track, checks that the file reaches to its end and opens the decoder; without such a track
 * it stops early, and then only Exists may be asked. After that Read pulls frames from the decoder
 * and feeds it packets whenever it runs dry.
 */
#include "engine/video/module/internal/Track.h"

#include <array>
#include <new>
#include <span>
#include <stdexcept>

namespace Engine::FFmpeg {

void Check(int result) {
    if (result >= 0) return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

Frame NewFrame() {
    Frame frame(av_frame_alloc());
    if (!frame) throw std::bad_alloc();
    return frame;
}

Track::Track(const std::string& file, AVMediaType kind) {
    // Left to guess, FFmpeg would take a name for an address, or a download for a playlist of other files.
    AVFormatContext* opened = nullptr;
    Check(avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr));
    // A failed open has freed the context itself, so ownership is taken only here.
    m_file.reset(opened);

    for (AVStream* stream : std::span(m_file->streams, m_file->nb_streams)) {
        if (!m_stream && stream->codecpar->codec_type == kind) {
            m_stream = stream;
        } else {
            // The demuxer then skips these packets. This includes further tracks of the same kind.
            stream->discard = AVDISCARD_ALL;
        }
    }
    if (!m_stream) return;
    CheckComplete();
    OpenDecoder();
}

void Track::CheckComplete() const {
    const AVIndexEntry* last = avformat_index_get_entry(m_stream, FrameCount() - 1);
    // In a file of 1000 bytes, a last sample of 100 bytes may start at 900 but not at 901. An
    // empty index gives no entry and passes.
    if (last && last->pos > avio_size(m_file->pb) - last->size) throw std::runtime_error("the file was cut short");
}

void Track::OpenDecoder() {
    const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
    if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
    m_decoder.reset(avcodec_alloc_context3(codec));
    if (!m_decoder) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar));
    m_decoder->pkt_timebase = m_stream->time_base;
    m_decoder->max_pixels = MAX_PIXELS;
    Check(avcodec_open2(m_decoder.get(), codec, nullptr));
}

// One packet need not yield a frame, so this feeds until one comes out. Once drained, the decoder
// keeps answering with the end, and further calls return null too.
Frame Track::Read() {
    Frame frame = NewFrame();
    int result = 0;
    while ((result = avcodec_receive_frame(m_decoder.get(), frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
    if (result == AVERROR_EOF) return nullptr;
    Check(result);
    return frame;
}

void Track::FeedDecoder() {
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    if (!packet) throw std::bad_alloc();
    const int result = av_read_frame(m_file.get(), packet.get());
    // At the end the decoder is told to give up the pictures that it has held back for reordering.
    if (result == AVERROR_EOF) return Check(avcodec_send_packet(m_decoder.get(), nullptr));
    Check(result);
    // A packet of another stream is dropped; Read's loop then asks for the next.
    if (packet->stream_index == m_stream->index) Check(avcodec_send_packet(m_decoder.get(), packet.get()));
}

}  // namespace Engine::FFmpeg
