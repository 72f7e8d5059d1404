#pragma once

#include "core/ui/PopUpBase.h"

namespace Trackmire {

/// What the game's and the framework's settings pop-ups share: the two switches, the mail to support and the privacy
/// policy. The switches' states live in the audio and haptics services.
class SettingsPopUpBase : public TQCore::UI::PopUpBase {
public:
    static constexpr auto TEMPLATE_PATH = "Prefabs/Popups/PopUpSettings";
    static constexpr auto ANIM_SLIDEON = "SlideOn";
    static constexpr auto ANIM_SLIDEOFF = "SlideOff";
    static constexpr auto ANIM_ON = "On";
    static constexpr auto ANIM_OFF = "Off";

    static void Describe(Engine::Fields<SettingsPopUpBase>& fields);

    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();

protected:
    void OnFirstFrame() override;

private:
    /// Flips the audio service's switches, and plays the click that goes with it.
    virtual void ToggleSound() = 0;
    /// Follows opening, closing, the haptics switch and the mail button.
    virtual void Acknowledge(bool /*positive*/) {}

    void ConfigureSound() const;
    void ConfigureHaptic() const;
    static void CreateEmail();
    /// A space becomes "%20", since mail programs take a "+" as it stands.
    static std::string MyEscapeURL(const std::string& url);

    Engine::Handle<TQCore::UI::UIAnimator> m_soundToggle;
    Engine::Handle<Engine::SceneObject> m_hapticToggleGroup;
    Engine::Handle<TQCore::UI::UIAnimator> m_hapticToggle;
};

}  // namespace Trackmire
