#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "settings/GameSettings.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TQCore::UI {
class UIAnimator;
}

/// The buttons under some earnings: one to collect them, and one that doubles them for a video, or triples them for a
/// player who has passed the double by often enough.
class VideoEarningsButtons final : public Engine::Component {
public:
    /// The value is the multiplier.
    enum class ButtonTypePressed { COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };

    using ButtonSettings = std::shared_ptr<const TQGameSettings::GameSettings::GameSettings::VideoRewardButtonSettings>;
    using ClickedCallback = std::function<void(ButtonTypePressed)>;
    using SuccessCallback = std::function<void(ButtonTypePressed, int multiplier)>;

    struct ButtonConfig {
        static void Describe(Engine::Fields<ButtonConfig>& fields);

        void SetActive(bool active) const { m_visual->SetActive(active); }
        void SetButtonText(std::string text) const;
        void SetButtonInteractable(bool interactable) const;
        void PlayAnimation(std::string_view state) const;

    private:
        Engine::Handle<TQCore::UI::UIAnimator> m_anim;
        Engine::Handle<Engine::Text> m_text;
        Engine::Handle<Engine::Button> m_button;
        Engine::Handle<Engine::SceneObject> m_visual;
    };

    static void Describe(Engine::Fields<VideoEarningsButtons>& fields);

    /// `onVideoSuccess` runs at once for a collect, and else after the video, even if this component is gone by then.
    void Config(int64_t amount, ButtonSettings settings, ClickedCallback onButtonClicked,
                SuccessCallback onVideoSuccess, bool forceTriple = false, Engine::Action onAdFailed = {},
                float claimDelayOverrideSeconds = -1);
    /// For texts that are written from now on.
    void UpdateAmount(int64_t amount) { m_amount = amount; }
    /// Until the next `Config`.
    void IgnoreFurtherPresses() { m_takesPresses = false; }

    void OnCollectPressed() { OnButtonPressed(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { OnButtonPressed(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { OnButtonPressed(ButtonTypePressed::TRIPLE); }

    static bool HasInternetConnection();
    int GetNumberOfTimesIgnoredDouble() const;

private:
    Engine::Routine ShowOfferAfterDelay(bool forceTriple);
    void TryShowTriple(bool forceTriple);
    void ShowOffer(const ButtonConfig& shown, const ButtonConfig& hidden, std::string_view textKey) const;
    void ShowCollectButton(float delay);
    void OnButtonPressed(ButtonTypePressed buttonTypePressed);
    void OnRewardAdPressed(ButtonTypePressed buttonTypePressed) const;
    Engine::Action MakeCloseCallback(ButtonTypePressed pressed) const;
    void ResetIgnoreCount() const;

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;

    int64_t m_amount = 0;
    ButtonSettings m_settings;
    std::optional<ButtonTypePressed> m_videoRewardTryingToShow;
    ClickedCallback m_onButtonClicked;
    SuccessCallback m_videoSuccess;
    Engine::Action m_onAdFailed;
    bool m_takesPresses = false;
};
