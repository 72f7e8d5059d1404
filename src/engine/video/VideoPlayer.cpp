/*
 * Drives a decoder from a separately loaded module and draws its pictures into one lasting
 * texture. Preparing and playing just set flags; the next update opens the file, starts a round
 * and from then on advances it by the elapsed time. Runtime errors on the way end up in one place,
 * which stops the player and raises the event.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/video/internal/VideoDecoder.h"
#include "platform/data/Quoting.h"
#include "platform/diagnostics/Log.h"

namespace Engine {
namespace {

/// Keeps rounding in the sum of the frames' times from making a picture a frame late.
constexpr double TIME_TOLERANCE = 1e-4;

constexpr auto MODULE = "video";

}  // namespace

VideoPlayer::VideoPlayer() : m_texture(std::make_shared<Texture>(1, 1)) {
    m_texture->mipmapped = true;
}

// Defined here because deleting the decoder needs its full type, which the header only declares.
VideoPlayer::~VideoPlayer() = default;

std::optional<std::string> VideoPlayer::WhyUnavailable() {
    return Modules::WhyUnloadable(MODULE);
}

void VideoPlayer::SetFile(std::filesystem::path file) {
    // Closing the decoder matters: while one is open the player counts as prepared and would go on
    // with the old file.
    Stop();
    m_file = std::move(file);
}

void VideoPlayer::SetTargetSize(int width, int height) {
    m_texture->Resize(width, height);
    m_stretched = true;
}

void VideoPlayer::SetAudioSource(AudioSource* source) {
    m_audioSource = source;
}

void VideoPlayer::Prepare() {
    m_preparing = !IsPrepared();
    m_failed = false;
}

void VideoPlayer::Play() {
    Prepare();
    m_playing = true;
    // Makes the next update begin a new round even if one is running.
    m_roundStarted = false;
}

void VideoPlayer::Stop() {
    if (m_playing && m_audioSource) m_audioSource->Stop();
    m_decoder.reset();
    m_preparing = m_playing = false;
}

void VideoPlayer::Update() {
    try {
        if (m_preparing) Open();
        if (!m_playing) return;
        if (m_roundStarted) {
            Advance(Time::UnscaledDeltaTime());
        } else {
            // A round starts without adding this update's time, so time spent before it does not
            // skip pictures.
            StartRound();
        }
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Open() {
    m_preparing = false;
    const auto open = Modules::Find<decltype(TrackmireOpenVideo)>(MODULE, "TrackmireOpenVideo");
    m_decoder.reset(open(m_file.c_str(), Texture::MAX_SIDE));
    m_frame = 0;
    m_frameCount = m_decoder->PictureCount();
    if (m_audioSource) {
        auto sound = m_decoder->ReadSound();
        // A file without sound clears the clip, or the source would play the previous one.
        m_audioSource->SetClip(sound ? AudioClip::FromSamples(std::move(*sound)) : nullptr);
    }
    if (!m_stretched) m_texture->Resize(m_decoder->Width(), m_decoder->Height());
    DrawPicture();
}

void VideoPlayer::StartRound() {
    // Right after opening, the first picture is already on show and needs no rewinding.
    if (m_frame > 0) {
        m_decoder->Rewind();
        m_frame = 0;
        DrawPicture();
    }
    m_time = 0;
    m_roundStarted = true;
    if (m_audioSource) m_audioSource->Play();
}

void VideoPlayer::Advance(double seconds) {
    m_time += seconds;
    // Asks about the current picture, which the loop below changes. With ends at 0.04, 0.08, 0.12
    // and 0.16, a time of 0.13 moves from picture 0 to 3 and draws once.
    const auto isOver = [this] { return m_time + TIME_TOLERANCE >= m_decoder->PictureEnd(); };
    const int64_t shown = m_frame;
    while (isOver() && m_decoder->NextPicture()) ++m_frame;
    if (m_frame != shown) DrawPicture();
    // Still over after the loop means that no picture was left to move on to.
    if (!isOver()) return;

    if (m_loop) return StartRound();
    m_playing = false;
    if (m_audioSource) m_audioSource->Stop();
}

void VideoPlayer::DrawPicture() {
    m_decoder->Draw(m_texture->EditPixels().data(), m_texture->Width(), m_texture->Height());
}

void VideoPlayer::Fail(const std::string& reason) {
    Platform::Log::Warning("The video {} cannot be played: {}", Platform::QuotedPath(m_file), reason);
    Stop();
    m_failed = true;
    // Raised last, so that a handler can call `Play` again without its new state being
    // overwritten.
    Failed.Raise();
}

}  // namespace Engine
