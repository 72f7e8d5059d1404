/*
 * Counts down on unscaled time, so a stopped game clock does not hold the ad up. Both the end of
 * the count-down and the Close operation lead to Close, which tells the two apart by the elapsed
 * time.
 */
#include "ads/sdk/SampleAdCard.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TQAds::Mediation {

REGISTER_COMPONENT(SampleAdCard);

void SampleAdCard::Describe(Engine::Fields<SampleAdCard>& fields) {
    fields.Field("countDown", &SampleAdCard::m_countDown)
        .Field("progress", &SampleAdCard::m_progress)
        .Field("duration", &SampleAdCard::m_duration)
        .Operation("OnPicturePressed", &SampleAdCard::OnPicturePressed)
        .Operation("Close", &SampleAdCard::Close);
}

void SampleAdCard::Update() {
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    if (m_elapsed >= m_duration) return Close();
    ShowProgress();
}

void SampleAdCard::Close() {
    Object().SetActive(false);
    Object().Destroy();
    // Elapsed time below the duration means that the user closed the ad early.
    Closed.Raise(m_elapsed >= m_duration);
}

void SampleAdCard::ShowProgress() const {
    // Rounds up: with 2.4 of 3 seconds gone it shows 1, while the bar is filled to 0.8.
    m_countDown->SetText(fmt::format("{}", std::ceil(m_duration - m_elapsed)));
    m_progress->SetFillAmount(m_elapsed / m_duration);
}

}  // namespace TQAds::Mediation
