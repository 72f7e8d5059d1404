/*
 * Gives each settings pop-up its own sound switch, and opens the framework's one from a button.
 */
#include "game/screens/settings/PopUpSettings.h"

#include "core/facade/Tarvok.h"

namespace Trackmire {

REGISTER_COMPONENT(PopUpSettings);

void PopUpSettings::ToggleSound() {
    TQCore::AudioAccess& audio = *TQCore::Vodevudu::Audio();
    // The music state decides for both: with music on and effects off, a press turns both off
    // rather than swapping them.
    const bool enable = !audio.MusicEnabled();
    audio.SetMusicEnabled(enable);
    audio.SetSFXEnabled(enable);
    audio.PlaySFX(TQAudio::Sounds().AutoButton);
}

namespace TQUserInterface {

REGISTER_COMPONENT_AS(PopUpSettings, "TQUserInterface.PopUpSettings");

void PopUpSettings::ToggleSound() {
    TQCore::AudioAccess& audio = *TQCore::Vodevudu::Audio();
    audio.SetSFXEnabled(!audio.SFXEnabled());
    // Read after the flip, so the click follows the new state.
    Acknowledge(audio.SFXEnabled());
}

void PopUpSettings::Acknowledge(bool positive) {
    Tarvok::PlaySFX(positive ? TQAudio::Sounds().ButtonPositive : TQAudio::Sounds().ButtonNegative);
}

REGISTER_COMPONENT(SettingsButton);

void SettingsButton::Describe(Engine::Fields<SettingsButton>& fields) {
    fields.Operation("OnPress", &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    // Inside this namespace the name means the framework's class, not the game's.
    PopUpSettings::ShowPopup<PopUpSettings>(PopUpSettings::TEMPLATE_PATH);
}

}  // namespace TQUserInterface

}  // namespace Trackmire
