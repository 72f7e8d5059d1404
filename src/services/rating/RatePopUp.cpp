/*
 * Runs the rating dialogue. A star press stores the rating, replays the star animations and picks
 * the text and button label; the confirm button then leads to the store page or to a prepared
 * e-mail. Both steps use the same threshold test, so the label and the action agree. m_rated ends
 * star input once the button is shown, and m_leftFeedback links the opened store page to the pause
 * callback that closes the pop-up.
 */
#include "services/rating/RatePopUp.h"

#include "core/analytics/events/PlayerSchemas.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/ServerAccess.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "platform/data/Encoding.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "services/localisation/LocalisationKeys.h"
#include "settings/Settings.h"
#include "settings/blocks/core/Links.h"
#include "settings/blocks/core/RatingsSettings.h"

namespace TQRating::UI {
namespace {

using namespace LocalisationKeys;

constexpr auto ANIM_EMPTY = "Empty";
constexpr auto ANIM_FILLEDIN = "FilledIn";
constexpr float STAR_DELAY = 0.1f;
constexpr float SHOW_BUTTON_DELAY = 1.5f;

void PlayButtonSound() {
    Tarvok::PlaySFX(TQAudio::Sounds().ButtonNegative);
}

void OpenFeedbackEmail() {
    PlayButtonSound();
    const std::string game = Tarvok::GetLocalisedText(Generic_GameName);
    const std::string recipient = Tarvok::GetLocalisedText(Feedback_EmailRecipient, game);
    const std::string subject = Tarvok::GetLocalisedText(Feedback_EmailSubject, game);
    const std::string body = Tarvok::GetLocalisedText(Feedback_EmailBody, TQCore::Vodevudu::Server()->GetPlayerID());
    // Subject and body are percent-encoded because a space, "&" or "?" in the translated text
    // would break the mailto query.
    Engine::State<Platform::UrlOpener>().Open("mailto:" + recipient + "?subject=" + Platform::PercentEncode(subject) +
                                              "&body=" + Platform::PercentEncode(body));
}

}  // namespace

REGISTER_COMPONENT(RatePopUp);

void RatePopUp::Describe(Engine::Fields<RatePopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("stars", &RatePopUp::m_stars)
        .Field("title", &RatePopUp::m_title)
        .Field("content", &RatePopUp::m_content)
        .Field("actionButton", &RatePopUp::m_actionButton)
        .Field("actionButtonText", &RatePopUp::m_actionButtonText)
        .Field("inputLock", &RatePopUp::m_inputLock)
        .Operation("OnStarPressed", &RatePopUp::OnStarPressed)
        .Operation("OnConfirmPressed", &RatePopUp::OnConfirmPressed)
        .Operation("OnNotNowPressed", &RatePopUp::OnNotNowPressed)
        .Operation("OpenReviewPage", &RatePopUp::OpenReviewPage);
}

void RatePopUp::OnFirstFrame() {
    m_title->SetText(Tarvok::GetLocalisedText(RatingWidget_Title, Tarvok::GetLocalisedText(Generic_GameName)));
    m_content->SetText(Tarvok::GetLocalisedText(RatingWidget_PleaseRate));
    m_actionButton->SetActive(false);
}

void RatePopUp::OnStarPressed(int number) {
    if (m_rated) return;
    PlayButtonSound();
    m_rating = number;
    FillStars();

    // Drops the delayed button of an earlier low rating. With a threshold of 4, pressing 2 and
    // then 5 within 1.5 seconds would otherwise replace the rate label with the feedback one,
    // while confirming still led to the store.
    m_showButtons.Stop();
    if (IsLowRating()) {
        m_content->SetText(Tarvok::GetLocalisedText(RatingWidget_Low));
        m_showButtons = StartRoutine(Engine::After(Engine::WaitForSecondsRealtime(SHOW_BUTTON_DELAY),
                                                   [this] { ShowActionButton(RatingWidget_Feedback); }));
    } else {
        m_content->SetText(Tarvok::GetLocalisedText(RatingWidget_HighPrize));
        ShowActionButton(RatingWidget_Rate);
    }
}

void RatePopUp::FillStars() {
    // Or the stars of a quickly withdrawn rating would still light up.
    for (const Engine::RoutineHandle& fill : std::exchange(m_starFills, {})) fill.Stop();
    // All stars go back to empty, then the first m_rating of them fill one after another. A rating
    // of 3 fills indices 0, 1 and 2 after 0, 0.1 and 0.2 seconds.
    for (int index = 0; const auto& star : m_stars) {
        star->Play(ANIM_EMPTY);
        if (index < m_rating) {
            const Engine::Wait turn = Engine::WaitForSecondsRealtime(static_cast<float>(index) * STAR_DELAY);
            m_starFills.push_back(StartRoutine(Engine::After(turn, [star] { star->Play(ANIM_FILLEDIN); })));
        }
        ++index;
    }
}

void RatePopUp::ShowActionButton(const char* textKey) {
    m_actionButtonText->SetText(Tarvok::GetLocalisedText(textKey));
    m_actionButton->SetActive(true);
    // From here OnStarPressed returns early, so the rating can't change under the label on show. A
    // high rating gets here at once, a low one after the delay.
    m_rated = true;
}

void RatePopUp::OnConfirmPressed() {
    PlayButtonSound();
    // Both outcomes need the network. When offline the pop-up stays open, so the player can
    // confirm again later.
    if (!Engine::State<Platform::Device>().IsNetworkReachable()) {
        Tarvok::ShowPopUpInfo({});
    } else if (IsLowRating()) {
        OpenFeedbackEmail();
        CloseAs("Leave Feedback");
    } else {
        m_inputLock->SetActive(true);
        // Without a page to leave for, the pause that ends the lock would never come.
        if (!OpenReviewPage()) UnlockAndClose();
    }
}

void RatePopUp::OnNotNowPressed() {
    PlayButtonSound();
    CloseAs("Not Now");
}

bool RatePopUp::OpenReviewPage() {
    m_leftFeedback = Engine::State<Platform::UrlOpener>().Open(Settings::Links()->appstoreAndroidURL);
    return m_leftFeedback;
}

void RatePopUp::OnApplicationPause(bool /*paused*/) {
    // Clearing the flag as it is read makes one opened page close the pop-up once, though leaving
    // and returning both call this. Pauses with no page opened change nothing.
    if (std::exchange(m_leftFeedback, false)) UnlockAndClose();
}

bool RatePopUp::IsLowRating() const {
    // The threshold itself counts as high: with a threshold of 4, a rating of 3 is low and 4 is
    // not.
    return m_rating < Settings::Ratings()->ratingReviewThreshold;
}

void RatePopUp::UnlockAndClose() {
    m_inputLock->SetActive(false);
    Close();
}

void RatePopUp::CloseAs(const std::string& closeType) {
    // Without a schema the close type goes unrecorded, but the pop-up still closes.
    if (auto* event = GetSchema()) event->SetCloseType(closeType);
    Close();
}

}  // namespace TQRating::UI
