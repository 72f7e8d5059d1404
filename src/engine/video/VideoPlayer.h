#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/lifetime/Event.h"

namespace Engine {

class AudioSource;
class Texture;
class VideoDecoder;

/// Plays a local MP4 file, which may come from anywhere, into a texture. Like sound it follows the frames' unscaled
/// time, so it stands still with the app. Disabling the player stops it.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Why the decoder would not load. This does not load it.
    static std::optional<std::string> WhyUnavailable();

    /// Stops what was playing.
    void SetFile(std::filesystem::path file);
    void SetLoop(bool loop) { m_loop = loop; }
    /// Stretches the picture to this size. Without it the texture takes the video's own.
    void SetTargetSize(int width, int height);
    /// Plays the first sound track; mute it there. Set it before preparing: without one no sound is decoded.
    void SetAudioSource(AudioSource* source);

    /// The same texture for the player's whole life: transparent at first, and it keeps the last picture.
    std::shared_ptr<const Texture> GetTexture() const { return m_texture; }

    /// Opens the file and shows its first picture, in the player's next update.
    void Prepare();
    bool IsPrepared() const { return m_decoder != nullptr; }
    /// From the start, preparing first if need be.
    void Play();
    /// Also closes the file.
    void Stop();
    /// From `Play` until the last picture has had its time, `Stop` or a failure.
    bool IsPlaying() const { return m_playing; }
    /// Until the next attempt.
    bool HasFailed() const { return m_failed; }

    /// The picture on show, counted from 0 in each round, and how many the file says it has.
    int64_t Frame() const { return m_frame; }
    int64_t FrameCount() const { return m_frameCount; }

    /// The file is missing, is no video or breaks off, or the decoder cannot be loaded. The player has stopped and
    /// logged a warning. Raised from its update, never inside a call.
    Event<> Failed;

private:
    void Update() override;
    void OnDisabled() override { Stop(); }

    void Open();
    void StartRound();
    void Advance(double seconds);
    void DrawPicture();
    void Fail(const std::string& reason);

    std::filesystem::path m_file;
    std::shared_ptr<Texture> m_texture;
    std::unique_ptr<VideoDecoder> m_decoder;
    Handle<AudioSource> m_audioSource;
    double m_time = 0;
    int64_t m_frame = 0;
    int64_t m_frameCount = 0;
    bool m_loop = false;
    bool m_stretched = false;
    bool m_preparing = false;
    bool m_playing = false;
    bool m_roundStarted = false;
    bool m_failed = false;
};

}  // namespace Engine
