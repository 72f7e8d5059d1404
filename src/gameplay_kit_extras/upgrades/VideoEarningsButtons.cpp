/*
 * Runs the choice between collecting earnings and multiplying them for a video. `Config` stores
 * the amount, settings and callbacks, then starts two separate waits, one for the video offer and
 * one for the collect button. A press goes through `OnButtonPressed`, which runs the close
 * callback at once for a collect and otherwise hands it to the reward ad. A saved ignore count for
 * each earnings type links one showing to the next: the close callback changes it, and
 * `TryShowTriple` reads it to choose the offer.
 */
#include "gameplay_kit_extras/upgrades/VideoEarningsButtons.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"
#include "settings/blocks/game/VideoRewardButtonSettings.h"

using enum VideoEarningsButtons::ButtonTypePressed;

namespace {

constexpr auto IGNORE_COUNT = BucketGameplaySubmodule::DOUBLE_BUTTON_IGNORE_COUNT;

}  // namespace

REGISTER_COMPONENT(VideoEarningsButtons);

void VideoEarningsButtons::ButtonConfig::Describe(Engine::Fields<ButtonConfig>& fields) {
    fields.Field("anim", &ButtonConfig::m_anim)
        .Field("text", &ButtonConfig::m_text)
        .Field("button", &ButtonConfig::m_button)
        .Field("visual", &ButtonConfig::m_visual);
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(std::string text) const {
    // The text is optional. The button, animator and visual are used without such a check, so they
    // must be set where these methods are called.
    if (m_text) m_text->SetText(std::move(text));
}

void VideoEarningsButtons::ButtonConfig::SetButtonInteractable(bool interactable) const {
    m_button->SetInteractable(interactable);
}

void VideoEarningsButtons::ButtonConfig::PlayAnimation(std::string_view state) const {
    m_anim->PlayAnimation(state);
}

void VideoEarningsButtons::Describe(Engine::Fields<VideoEarningsButtons>& fields) {
    fields.Field("doubleButton", &VideoEarningsButtons::m_doubleButton)
        .Field("tripleButton", &VideoEarningsButtons::m_tripleButton)
        .Field("collectButton", &VideoEarningsButtons::m_collectButton)
        .Operation("OnCollectPressed", &VideoEarningsButtons::OnCollectPressed)
        .Operation("OnDoublePressed", &VideoEarningsButtons::OnDoublePressed)
        .Operation("OnTriplePressed", &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(int64_t amount, ButtonSettings settings, ClickedCallback onButtonClicked,
                                  SuccessCallback onVideoSuccess, bool forceTriple, Engine::Action onAdFailed,
                                  float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_settings = std::move(settings);
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // Presses are ignored until the first `Config`, and this also lifts an earlier
    // `IgnoreFurtherPresses`. The settings must be stored by now, since both waits below take
    // their delays from them.
    m_takesPresses = true;
    StartRoutine(ShowOfferAfterDelay(forceTriple));
    // Only an override above 0 counts; 0 and the default of -1 fall back to the settings.
    ShowCollectButton(claimDelayOverrideSeconds > 0 ? claimDelayOverrideSeconds
                                                    : static_cast<float>(m_settings->collectButtonDelayTime));
}

Engine::Routine VideoEarningsButtons::ShowOfferAfterDelay(bool forceTriple) {
    // Both are hidden before the wait, so that an offer from an earlier `Config` does not stay
    // visible with its old amount.
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    // The division drops the fraction: 1999 waits 1 second, and 999 waits 0.
    const int64_t wholeSeconds = m_settings->doubleTripleButtonDelayTime / 1000;
    co_await Engine::WaitForSeconds(static_cast<float>(wholeSeconds));
    TryShowTriple(forceTriple);
}

void VideoEarningsButtons::TryShowTriple(bool forceTriple) {
    // With a target of 3, counts of 0 to 2 offer the double, and 3 or more the triple. A target of
    // 0 offers the triple from the start.
    if (forceTriple || GetNumberOfTimesIgnoredDouble() >= m_settings->ignoreDoubleTargetShowTriple) {
        // Remembered for the close callback, which must know what was on offer even when collect
        // is pressed.
        m_videoRewardTryingToShow = TRIPLE;
        ShowOffer(m_tripleButton, m_doubleButton, "Generic.TripleButton");
    } else {
        m_videoRewardTryingToShow = DOUBLE;
        ShowOffer(m_doubleButton, m_tripleButton, "Generic.DoubleButton");
    }
}

void VideoEarningsButtons::ShowOffer(const ButtonConfig& shown, const ButtonConfig& hidden,
                                     std::string_view textKey) const {
    Tarvok::IncreaseRewardAdOfferedCount();
    shown.SetActive(true);
    hidden.SetActive(false);
    // The amount is read after the wait, so an `UpdateAmount` made in the meantime shows here.
    shown.SetButtonText(Tarvok::GetLocalisedText(textKey, m_amount));
    shown.SetButtonInteractable(true);
}

void VideoEarningsButtons::ShowCollectButton(float delay) {
    StartRoutine(Engine::After(Engine::WaitForSeconds(delay), [this] { m_collectButton.SetActive(true); }));
    // Written at once, while the button itself waits for the delay. It therefore carries the
    // amount given to `Config`, and a later `UpdateAmount` does not reach it.
    m_collectButton.SetButtonText(Tarvok::GetLocalisedText("Generic.CollectButton", m_amount));
}

void VideoEarningsButtons::OnButtonPressed(ButtonTypePressed buttonTypePressed) {
    if (!m_takesPresses) return;
    // Checked before the click callback, so a video press refused here has no effect beyond the
    // pop-up. Collecting needs no connection.
    if (buttonTypePressed != COLLECT && !HasInternetConnection()) return Tarvok::ShowPopUpInfo({});
    // The callback may call `IgnoreFurtherPresses`: that blocks the presses to come, while this
    // one still runs to its end.
    if (m_onButtonClicked) m_onButtonClicked(buttonTypePressed);
    Tarvok::PlayOneShotSFX(TQAudio::Sounds().ButtonPositive);
    if (buttonTypePressed == COLLECT) return MakeCloseCallback(COLLECT)();
    OnRewardAdPressed(buttonTypePressed);
    if (buttonTypePressed == TRIPLE) ResetIgnoreCount();
}

void VideoEarningsButtons::OnRewardAdPressed(ButtonTypePressed buttonTypePressed) const {
    // A collect has returned before this point, so whatever is not a double is a triple.
    const std::string& location =
        buttonTypePressed == DOUBLE ? m_settings->adLocationDouble : m_settings->adLocationTriple;
    Tarvok::ShowRewardAd(location, MakeCloseCallback(buttonTypePressed), m_onAdFailed);
}

Engine::Action VideoEarningsButtons::MakeCloseCallback(ButtonTypePressed pressed) const {
    // Captures copies and not `this`, so it can run after the component is gone, and a later
    // `Config` does not change what it does. Before the first offer appears `offered` is empty,
    // which is not equal to `TRIPLE`.
    return [pressed, offered = m_videoRewardTryingToShow, settings = m_settings, onSuccess = m_videoSuccess] {
        // A collect counts as passing the double by, so a count of 2 becomes 3.
        if (pressed != DOUBLE) Tarvok::IncrementAndSetInt(IGNORE_COUNT, settings->earningsType);
        // Has to follow the increase: with the reset switched on, a collect beside a triple offer
        // leaves 0, where the reverse order would leave 1.
        if (offered == TRIPLE && settings->resetDoubleIgnoreCount)
            Tarvok::SetInt(IGNORE_COUNT, 0, settings->earningsType);
        // The enum value doubles as the multiplier, so a triple passes 3. Changing the enum's
        // numbers changes the payout figure.
        if (onSuccess) onSuccess(pressed, static_cast<int>(pressed));
    };
}

bool VideoEarningsButtons::HasInternetConnection() {
    // Tests airplane mode alone; a device that is out of reach of a network still passes.
    return !Tarvok::IsInAirplaneMode();
}

int VideoEarningsButtons::GetNumberOfTimesIgnoredDouble() const {
    // Before `Config` there are no settings and so no earnings type to look under, which reads as
    // 0.
    return m_settings ? Tarvok::GetInt(IGNORE_COUNT, 0, m_settings->earningsType) : 0;
}

void VideoEarningsButtons::ResetIgnoreCount() const {
    Tarvok::SetInt(IGNORE_COUNT, 0, m_settings->earningsType);
}
