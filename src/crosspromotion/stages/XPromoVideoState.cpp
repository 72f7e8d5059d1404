/*
 * Plays the stage's cached video in a loop on the overlay, with sound through an audio source that
 * the audio button controls.
 */
#include "crosspromotion/stages/XPromoVideoState.h"

#include "crosspromotion/display/XPromoDisplayDriverEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace TQXPromo::UI {

// The player draws into a square of this size whatever the video's shape, and the image then
// stretches it.
constexpr int TEXTURE_SIDE = 512;

void XPromoVideoState::CreateContent(Engine::SceneObject& overlay) {
    Engine::SceneObject& content = Engine::SceneObject::Create("Video Player GB", &overlay);
    m_sound = &content.AddComponent<Engine::AudioSource>();
    Events::XPromoDisplayDriverEvents::Get().OnAudioButtonClickedEvent.Add(this, &XPromoVideoState::OnAudioOnOff);

    auto& player = content.AddComponent<Engine::VideoPlayer>();
    player.SetTargetSize(TEXTURE_SIDE, TEXTURE_SIDE);
    player.SetLoop(true);
    // The sound output and the file are set before Play starts the video.
    player.SetAudioSource(m_sound.Get());
    player.SetFile(CachedFile());
    player.Play();

    auto& image = content.AddComponent<Engine::RawImage>();
    image.SetTexture(player.GetTexture());
    image.SetRaycastTarget(false);
}

void XPromoVideoState::OnAudioOnOff(bool audioEnabled) {
    // Changes only the volume, so the video plays on and the sound returns in step with it.
    if (m_sound) m_sound->SetVolume(audioEnabled ? 1 : 0);
}

}  // namespace TQXPromo::UI
