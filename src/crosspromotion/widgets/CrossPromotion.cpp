/*
 * Plays a location's ads in a widget, as a video when one is cached and otherwise as a still
 * image. PlayAd stores the callbacks and starts the ad at the location's index, and
 * CountRepetition then decides at once whether that index moves on. A video that cannot be played
 * falls back to the image, and a missing image ends in the error callback. Every ad that completes
 * reaches FinishAd, which calls the played callback and, in continued play, starts the next one.
 * The routines share the player, texture and loop counter, so they rely on one ad running at a
 * time.
 */
#include "crosspromotion/widgets/CrossPromotion.h"

#include "core/events/AdEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "crosspromotion/locations/CrossPromotionManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "settings/Settings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"

namespace TQCrossPromotion::UI {
namespace {

using Engine::Routine;
using Engine::Time;

float MaxWaitTime() {
    return static_cast<float>(TQCrossPromotion::CrossPromotion::CrossPromotionManager::MaxWaitTime());
}

/// Calls a copy, as the callback may start the widget anew.
void Call(Engine::Action callback) {
    if (callback) callback();
}

// Empties the handle before destroying the component, so checks of the handle see nothing from
// then on.
template <class T>
void Remove(Engine::Handle<T>& component) {
    if (const auto removed = std::exchange(component, nullptr)) removed->DestroyComponent();
}

}  // namespace

REGISTER_COMPONENT(CrossPromotion);

void CrossPromotion::Describe(Engine::Fields<CrossPromotion>& fields) {
    fields.Field("image", &CrossPromotion::m_image)
        .Field("visualContainer", &CrossPromotion::m_visualContainer)
        .Field("loadingSpinner", &CrossPromotion::m_loadingSpinner);
}

void CrossPromotion::OnCreated() {
    auto& ads = TQAds::Ads::AdEvents::Get();
    // Silences this widget while an ad from elsewhere is on screen.
    ads.AdStartedShow.Add(this, [this] { Mute(true); });
    ads.AdShown.Add(this, [this](const std::string&) { Mute(false); });
}

void CrossPromotion::Initialize(Location* location, VisualDependencies visualDependencies) {
    m_adLocation = location;
    m_visualDependencies = std::move(visualDependencies);
}

bool CrossPromotion::HasLocation() const {
    return static_cast<bool>(m_adLocation);
}

bool CrossPromotion::HasVideosToShow() const {
    return m_adLocation && m_adLocation->CanShow();
}

void CrossPromotion::Mute(bool mute) {
    if (m_audioSource) m_audioSource->SetVolume(mute ? 0 : 1);
}

void CrossPromotion::PressedAdd() {
    if (auto* audio = TQCore::Vodevudu::Audio()) audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    // Opens the link of the ad being shown, even though the index may already point to the next
    // one.
    if (m_adLocation && m_adLocation->GetAd()) Engine::State<Platform::UrlOpener>().Open(m_adLocation->GetActionUrl());
}

void CrossPromotion::TryCacheNextVideo() {
    m_adLocation->CacheNext();
}

std::string CrossPromotion::GetCurrentAdAnalyticName() const {
    return m_adLocation && m_adLocation->GetAd() ? m_adLocation->GetAd()->name : "";
}

void CrossPromotion::SetVisible(bool visible) {
    if (m_visualContainer) m_visualContainer->SetActive(visible);
    for (const auto& [show, object] : m_visualDependencies) {
        // Each object is paired with the state it belongs to: one paired with true is active while
        // the ad is visible, one paired with false while it is hidden.
        if (object) object->SetActive(show == visible);
    }
}

void CrossPromotion::PlayAd(Engine::Action played, Engine::Action error, AdPlaying playing) {
    if (Engine::State<Platform::Device>().IsNetworkReachable() && HasVideosToShow()) {
        m_continuedPlay = playing.continuedPlay;
        m_videoPlayedCallback = std::move(played);
        m_videoErrorCallback = std::move(error);
        return PlayAdInternal(false);
    }
    if (m_visualContainer) {
        Hide();
    } else {
        Object().Destroy();
    }
    // The members were not touched on this path, so the caller's own arguments are used. A caller
    // without an error callback gets the played one, and so still hears that the attempt is over.
    Call(error ? error : played);
}

void CrossPromotion::PlayAdInternal(bool replay) {
    if (m_adLocation->IsIndexInLimits()) {
        StartCurrentAd(replay);
    } else {
        Hide();
    }
    // Runs after the ad has started, because StartCurrentAd reads the index to choose this ad and
    // to fetch the one after it.
    CountRepetition();
}

void CrossPromotion::StartCurrentAd(bool replay) {
    // Has to come first, since the calls below read the current ad and not the index.
    m_adLocation->UpdateAd();
    if (m_adLocation->IsEmptyAd()) {
        Hide();
        // An empty ad shows nothing for its timer and then finishes like any other, so it takes
        // its turn in the rotation.
        StartRoutine(WaitTime(m_adLocation->GetTimer()));
        return TryCacheNextVideo();
    }
    // A replay keeps the picture and the texture from the first play, so nothing flickers or loads
    // again.
    if (!replay) {
        Hide();
        LoadImage();
        TryCacheNextVideo();
    }
    const auto video = m_adLocation->GetVideoPath();
    StartRoutine(video ? PlayVideo(*video) : StartStaticAd());
}

/// Counted as an ad starts, so a player who leaves during its last play gets the next ad on return.
void CrossPromotion::CountRepetition() {
    const int loopCount = m_adLocation->GetLoopCount();
    // An ad plays loopCount times more after its first play. With 2, the counter goes 0 to 1, 1 to
    // 2, and the third play moves the index and resets it to 0. A negative count never moves on.
    if (loopCount < 0 || m_currentLoopCounter < loopCount) {
        ++m_currentLoopCounter;
    } else {
        m_adLocation->BumpIndex();
        m_currentLoopCounter = 0;
    }
}

void CrossPromotion::FinishAd() {
    Call(m_videoPlayedCallback);
    CheckWhatPlayNext();
}

void CrossPromotion::CheckWhatPlayNext() {
    // A single play stops here and keeps its video player, which PrepareVideo uses again.
    if (!m_continuedPlay) return;
    Remove(m_videoPlayer);
    // CountRepetition has already run for the ad that ended: a counter of 0 means the index has
    // moved on, and anything else means the same ad again.
    PlayAdInternal(m_currentLoopCounter != 0);
}

Routine CrossPromotion::WaitTime(int64_t milliseconds) {
    co_await Engine::WaitForSeconds(static_cast<float>(milliseconds) / 1000);
    FinishAd();
}

void CrossPromotion::LoadImage() {
    const auto url = m_adLocation->GetImage();
    // The new number makes earlier requests stale: an answer to request 4 is dropped once this is
    // 5.
    const int request = ++m_imageRequest;
    m_texture = nullptr;
    // Without an image nothing is loading, so StartStaticAd does not wait and goes straight to its
    // error path.
    m_imageLoading = url.has_value();
    if (!url) return;
    if (m_loadingSpinner) m_loadingSpinner->AddRequest();

    // A slow image may arrive when its ad is over, and must not be shown for the next.
    const auto finish = Engine::Bind(this, [this, request](std::shared_ptr<const Engine::Texture> texture) {
        if (request != m_imageRequest) return;
        m_texture = std::move(texture);
        m_imageLoading = false;
    });
    // Failure also goes through finish, with no texture, so the wait in StartStaticAd ends at once
    // and not at the time limit.
    ImageRequest(
        *url, [finish](const auto& image) { finish(image.texture); }, [finish](const std::string&) { finish(nullptr); },
        {}, std::to_string(reinterpret_cast<uintptr_t>(&Object())), MaxWaitTime());
}

Routine CrossPromotion::StartStaticAd() {
    // A request that joined another widget's download hears nothing when that fails, so the wait is bounded here too.
    for (float waited = 0; m_imageLoading && waited <= MaxWaitTime(); waited += Time::DeltaTime()) {
        co_await Engine::NextFrame();
    }
    if (std::exchange(m_imageLoading, false)) ++m_imageRequest;  // an image that comes after all is not shown
    StopSpinner();
    // No further ad is scheduled on this path, so continued play stops unless the error callback
    // starts it again.
    if (!m_texture) {
        Hide();
        co_return Call(m_videoErrorCallback);
    }
    Present(m_texture, 1);
    const int64_t timer = m_adLocation->GetTimer();
    // Both times are in milliseconds, and the setting stands in when the ad has no positive timer.
    // WaitTime ends in FinishAd, so a still image counts as a played ad.
    StartRoutine(WaitTime(timer > 0 ? timer : Settings::CrossPromotion()->ambientImageBackupDisplayTime));
}

void CrossPromotion::PrepareVideo(const std::filesystem::path& path) {
    if (!m_videoPlayer) m_videoPlayer = &Object().AddComponent<Engine::VideoPlayer>();
    // A muted location gets no audio source, so the player is given a null one.
    if (!m_audioSource && !m_adLocation->Muted()) m_audioSource = &Object().AddComponent<Engine::AudioSource>();
    m_videoPlayer->SetFile(path);
    m_videoPlayer->SetAudioSource(m_audioSource.Get());
    m_videoPlayer->Prepare();
}

Routine CrossPromotion::PlayVideo(std::filesystem::path path) {
    PrepareVideo(path);
    // Ends when the video is ready, when it has failed, or when the wait passes the limit; the
    // last two lead to the still image.
    for (float waited = 0; !m_videoPlayer->IsPrepared() && !m_videoPlayer->HasFailed();) {
        waited += Time::DeltaTime();
        if (waited > MaxWaitTime()) break;
        co_await Engine::NextFrame();
    }

    const bool prepared = m_videoPlayer->IsPrepared();
    if (prepared) {
        // Continued play starts transparent because Fade brings the picture in; a single play has
        // no fade and starts opaque.
        Present(m_videoPlayer->GetTexture(), m_continuedPlay ? 0 : 1);
        StopSpinner();
        for (m_videoPlayer->Play(); m_videoPlayer->IsPlaying();) {
            if (m_continuedPlay) Fade();
            co_await Engine::NextFrame();
        }
    }

    m_videoPlayer->Stop();
    Remove(m_audioSource);
    // A video that breaks off while playing also falls back to the image. FinishAd is left to that
    // path, so the played callback is not called twice for one ad.
    if (prepared && !m_videoPlayer->HasFailed()) {
        FinishAd();
    } else {
        StartRoutine(StartStaticAd());
    }
}

/// The fade is counted in the video's frames, as if each lasted one fixed step.
void CrossPromotion::Fade() {
    // Takes the distance to the nearer end, so one formula fades both in and out. If the fade
    // lasts 25 steps, frame 10 of 100 gives 0.4, frame 50 is clamped to 1 and frame 95 gives 0.2.
    const int64_t fromEnd = std::min(m_videoPlayer->Frame(), m_videoPlayer->FrameCount() - m_videoPlayer->Frame());
    m_image->SetColor({1, 1, 1, Engine::Clamp01(static_cast<float>(fromEnd) / (FADE_TIME / Time::FIXED_DELTA_TIME))});
}

void CrossPromotion::Present(std::shared_ptr<const Engine::Texture> texture, float alpha) {
    Show();
    m_image->SetTexture(std::move(texture));
    m_image->SetColor({1, 1, 1, alpha});
}

void CrossPromotion::StopSpinner() {
    if (m_loadingSpinner) m_loadingSpinner->RemoveRequest();
}

}  // namespace TQCrossPromotion::UI
