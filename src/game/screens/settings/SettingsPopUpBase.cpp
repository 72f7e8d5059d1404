/*
 * Drives the controls that both settings pop-ups share. The audio and haptics services hold the
 * state: each press changes the service first, then reads it back to pick the animation. Derived
 * classes decide what the sound switch flips and which clicks are heard, through ToggleSound and
 * Acknowledge. The mail and policy buttons hand a link to the platform's opener.
 */
#include "game/screens/settings/SettingsPopUpBase.h"

#include "core/facade/Tarvok.h"
#include "core/facade/access/HapticsAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "core/ui/UIAnimator.h"
#include "platform/data/Encoding.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/GDPR.h"

namespace Trackmire {

using TQCore::Vodevudu;

void SettingsPopUpBase::Describe(Engine::Fields<SettingsPopUpBase>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("soundToggle", &SettingsPopUpBase::m_soundToggle)
        .Field("hapticToggleGroup", &SettingsPopUpBase::m_hapticToggleGroup)
        .Field("hapticToggle", &SettingsPopUpBase::m_hapticToggle)
        .Operation("OnSoundTogglePressed", &SettingsPopUpBase::OnSoundTogglePressed)
        .Operation("OnHapticTogglePressed", &SettingsPopUpBase::OnHapticTogglePressed)
        .Operation("OnClosePressed", &SettingsPopUpBase::OnClosePressed)
        .Operation("OnEmailPressed", &SettingsPopUpBase::OnEmailPressed)
        .Operation("OnPrivacyPolicyPressed", &SettingsPopUpBase::OnPrivacyPolicyPressed);
}

void SettingsPopUpBase::OnFirstFrame() {
    ConfigureSound();
    ConfigureHaptic();
    Acknowledge(true);
}

void SettingsPopUpBase::ConfigureSound() const {
    // The sound switch may be absent from a template. The effects state stands for the whole
    // switch, even where ToggleSound changes the music along with it.
    if (m_soundToggle) m_soundToggle->PlayAnimation(Vodevudu::Audio()->SFXEnabled() ? ANIM_ON : ANIM_OFF);
}

void SettingsPopUpBase::ConfigureHaptic() const {
    // Without haptics support the whole group is hidden, not just the switch.
    m_hapticToggleGroup->SetActive(Vodevudu::Haptics()->GetSupported());
    m_hapticToggle->PlayAnimation(Vodevudu::Haptics()->GetEnabled() ? ANIM_ON : ANIM_OFF);
}

void SettingsPopUpBase::OnSoundTogglePressed() {
    // Must come before the animation, which is picked from the new state. Acknowledge is not
    // called, since ToggleSound plays its own click.
    ToggleSound();
    m_soundToggle->PlayAnimation(Vodevudu::Audio()->SFXEnabled() ? ANIM_SLIDEON : ANIM_SLIDEOFF);
}

void SettingsPopUpBase::OnHapticTogglePressed() {
    TQCore::HapticsAccess& haptics = *Vodevudu::Haptics();
    haptics.SetEnabled(!haptics.GetEnabled());
    m_hapticToggle->PlayAnimation(haptics.GetEnabled() ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    Acknowledge(haptics.GetEnabled());
}

void SettingsPopUpBase::OnClosePressed() {
    Close();
    Acknowledge(false);
}

void SettingsPopUpBase::OnEmailPressed() {
    const bool online = Engine::State<Platform::Device>().IsNetworkReachable();
    if (online) {
        CreateEmail();
    } else {
        // Offline, an info pop-up with default contents takes the place of the mail, and the
        // acknowledgement is the negative one.
        Tarvok::ShowPopUpInfo({});
    }
    Acknowledge(online);
}

void SettingsPopUpBase::CreateEmail() {
    const std::string recipient = Tarvok::GetLocalisedText("SettingsScreen.EmailRecipient");
    // The game's name is looked up first and then filled into the subject text.
    const std::string subject =
        Tarvok::GetLocalisedText("SettingsScreen.EmailSubject", Tarvok::GetLocalisedText("Generic.GameName"));
    const std::string body = Tarvok::GetLocalisedText("SettingsScreen.EmailBody", Vodevudu::Server()->GetPlayerID());
    // Subject and body are escaped because a bare "&" would end the field: "a&b" has to travel as
    // "a%26b". The recipient is inserted as it stands, so its text must already be a valid
    // address.
    Engine::State<Platform::UrlOpener>().Open("mailto:" + recipient + "?subject=" + MyEscapeURL(subject) +
                                              "&body=" + MyEscapeURL(body));
}

std::string SettingsPopUpBase::MyEscapeURL(const std::string& url) {
    return Platform::PercentEncode(url);
}

void SettingsPopUpBase::OnPrivacyPolicyPressed() {
    Engine::State<Platform::UrlOpener>().Open(Settings::Gdpr()->privacyPolicyLink);
}

}  // namespace Trackmire
