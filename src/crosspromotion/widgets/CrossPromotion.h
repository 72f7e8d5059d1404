#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/BaseBehaviour.h"

// clang-format off
namespace Engine { class AudioSource; class RawImage; class Texture; class VideoPlayer; }
namespace TQCore::UI { class LoadingSpinnerWidget; }
namespace TQCrossPromotion::CrossPromotion { class CrossPromotionLocation; }
// clang-format on

namespace TQCrossPromotion::UI {

using Location = TQCrossPromotion::CrossPromotion::CrossPromotionLocation;

/// How CrossPromotion::PlayAd starts.
struct AdPlaying {
    /// After each ad the next plays by itself, and videos fade in.
    bool continuedPlay = false;
};

/// Plays a location's ads: the cached video or else the backup image. It shares its object with the ambient widget,
/// the banner or the pop-up, which starts it. Images and gaps last in game time.
class CrossPromotion final : public TQCore::Utils::BaseBehaviour {
public:
    /// An object that is active while the widget shows or, without `show`, while it does not.
    struct VisualDependency {
        bool show = false;
        Engine::Handle<Engine::SceneObject> object;
    };
    using VisualDependencies = std::vector<VisualDependency>;

    static constexpr float FADE_TIME = 0.5f;

    static void Describe(Engine::Fields<CrossPromotion>& fields);

    void Initialize(Location* location, VisualDependencies visualDependencies);
    bool HasLocation() const;
    bool HasVideosToShow() const;

    /// With `continuedPlay` one ad follows another until the location runs out or an ad cannot be shown; without, the
    /// last picture stays. A widget that cannot play at all tells `error` at once or, if there is none, `played`.
    void PlayAd(Engine::Action played, Engine::Action error, AdPlaying playing = {});
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Mute(bool mute);
    /// Opens the current ad's link.
    void PressedAdd();
    void TryCacheNextVideo();
    std::string GetCurrentAdAnalyticName() const;

private:
    void OnCreated() override;
    void OnDisabled() override { StopAllRoutines(); }

    void SetVisible(bool visible);
    void PlayAdInternal(bool replay);
    void StartCurrentAd(bool replay);
    void CountRepetition();
    void FinishAd();
    void CheckWhatPlayNext();
    Engine::Routine WaitTime(int64_t milliseconds);

    void LoadImage();
    Engine::Routine StartStaticAd();

    void PrepareVideo(const std::filesystem::path& path);
    Engine::Routine PlayVideo(std::filesystem::path path);
    void Fade();
    void Present(std::shared_ptr<const Engine::Texture> texture, float alpha);
    void StopSpinner();

    Engine::Handle<Engine::RawImage> m_image;
    Engine::Handle<Engine::SceneObject> m_visualContainer;
    Engine::Handle<TQCore::UI::LoadingSpinnerWidget> m_loadingSpinner;

    Engine::Handle<Location> m_adLocation;
    VisualDependencies m_visualDependencies;
    bool m_continuedPlay = false;
    Engine::Action m_videoPlayedCallback;
    Engine::Action m_videoErrorCallback;
    int m_currentLoopCounter = 0;
    Engine::Handle<Engine::VideoPlayer> m_videoPlayer;
    Engine::Handle<Engine::AudioSource> m_audioSource;
    std::shared_ptr<const Engine::Texture> m_texture;
    int m_imageRequest = 0;
    bool m_imageLoading = false;
};

}  // namespace TQCrossPromotion::UI
