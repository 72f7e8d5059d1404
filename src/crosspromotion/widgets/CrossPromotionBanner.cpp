/*
 * Starts one ad on the first frame and reports how it ended. Init must come before that frame,
 * because it finds the CrossPromotion component on the same object and gives it the location.
 */
#include "crosspromotion/widgets/CrossPromotionBanner.h"

namespace TQCrossPromotion::UI {

REGISTER_COMPONENT(CrossPromotionBanner);

void CrossPromotionBanner::Describe(Engine::Fields<CrossPromotionBanner>& fields) {
    fields.Operation("PressedButton", &CrossPromotionBanner::PressedButton);
}

void CrossPromotionBanner::Init(Location* location, Engine::Action playedCallback, Engine::Action failCallback) {
    m_playedCallback = std::move(playedCallback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion = Object().GetComponent<CrossPromotion>();
    if (m_crossPromotion) m_crossPromotion->Initialize(location, {});
}

void CrossPromotionBanner::OnFirstFrame() {
    if (!m_crossPromotion) return;
    m_crossPromotion->PlayAd(Engine::Bind(this, &CrossPromotionBanner::PlayedCallback),
                             Engine::Bind(this, &CrossPromotionBanner::FailCallback));
}

void CrossPromotionBanner::Finish(Engine::Action callback) {
    // With both cleared first, a second report finds nothing to call. The callback runs last,
    // after the object has been told to go.
    m_playedCallback = m_failCallback = nullptr;
    Object().Destroy();
    if (callback) callback();
}

}  // namespace TQCrossPromotion::UI
