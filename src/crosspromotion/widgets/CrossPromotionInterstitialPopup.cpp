/*
 * Runs a full-screen ad from its first frame to its closing. Init must come before the first
 * frame, since it finds the CrossPromotion component, gives it the location and starts the
 * count-down that Update carries on. A press on the ad, a press on the close button and a playing
 * error all end in Close, and OnDestroyed sends the events.
 */
#include "crosspromotion/widgets/CrossPromotionInterstitialPopup.h"

#include "core/events/AdEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "crosspromotion/locations/CrossPromotionLocation.h"
#include "engine/ui/Text.h"

namespace TQCrossPromotion::UI {

REGISTER_COMPONENT(CrossPromotionInterstitialPopup);

void CrossPromotionInterstitialPopup::Describe(Engine::Fields<CrossPromotionInterstitialPopup>& fields) {
    using Self = CrossPromotionInterstitialPopup;
    fields.Inherit<PopUpBase>()
        .Field("closeButtonTimerObject", &Self::m_closeButtonTimerObject)
        .Field("closeButtonTimerText", &Self::m_closeButtonTimerText)
        .Field("closeButtonIconObject", &Self::m_closeButtonIconObject)
        .Operation("PressedAdd", &Self::PressedAdd)
        .Operation("PressedX", &Self::PressedX);
}

CrossPromotionInterstitialPopup& CrossPromotionInterstitialPopup::Init(Location& location) {
    m_crossPromotion = Object().GetComponent<CrossPromotion>();
    m_crossPromotion->Initialize(&location, {});
    ConfigureCloseButton(location);
    // Kept as a string, so that OnDestroyed can report it without the location.
    m_locationName = location.Name();
    return *this;
}

void CrossPromotionInterstitialPopup::PressedAdd() {
    m_crossPromotion->PressedAdd();
    Close();
}

void CrossPromotionInterstitialPopup::PressedX() {
    // Without audio the pop-up still closes, just silently.
    if (auto* audio = TQCore::Vodevudu::Audio()) audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    Close();
}

void CrossPromotionInterstitialPopup::OnFirstFrame() {
    if (!m_crossPromotion || !m_crossPromotion->HasVideosToShow()) return Close();
    // There is no callback for a played ad, so its last picture stays until the player closes the
    // pop-up. An ad that cannot play closes it at once.
    m_crossPromotion->PlayAd({}, Engine::Bind(this, &PopUpBase::Close));
}

void CrossPromotionInterstitialPopup::Update() {
    // The timer object's own active flag tells whether the count-down still runs. Unscaled time
    // keeps it going while the game is paused or slowed.
    if (m_closeButtonTimerObject->IsActiveSelf())
        SetCloseButtonTimer(m_closeButtonTimer - Engine::Time::UnscaledDeltaTime());
}

void CrossPromotionInterstitialPopup::OnDestroyed() {
    PopUpBase::OnDestroyed();
    TQAds::Ads::AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    TQAds::Ads::AdEvents::SendAdShownEvent(m_locationName);
}

void CrossPromotionInterstitialPopup::ConfigureCloseButton(const Location& location) {
    SetCloseButtonTimer(location.GetDelayBeforeClose());
}

void CrossPromotionInterstitialPopup::SetCloseButtonTimer(float seconds) {
    m_closeButtonTimer = seconds;
    ShowCloseButtonTimer(seconds > 0);
    // Rounds up, so 4.2 seconds show as 5 and 0.3 as 1. At 0 the close icon takes the number's
    // place, and a delay of 0 shows the icon from the start.
    if (seconds > 0) m_closeButtonTimerText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

void CrossPromotionInterstitialPopup::ShowCloseButtonTimer(bool show) {
    m_closeButtonTimerObject->SetActive(show);
    m_closeButtonIconObject->SetActive(!show);
}

}  // namespace TQCrossPromotion::UI
