/*
 * Gets a location for the ambient widget and starts its ads again whenever the widget is enabled.
 * OnEnabled first lets the facade hand over the location through the two-argument Init, and then
 * the plain Init checks the rules and plays. On the first enabling that second step waits for
 * OnFirstFrame.
 */
#include "crosspromotion/widgets/CrossPromotionAmbient.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CrossPromotionAccess.h"
#include "crosspromotion/locations/CrossPromotionLocation.h"
#include "platform/device/Device.h"

namespace TQCrossPromotion::UI {

REGISTER_COMPONENT(CrossPromotionAmbient);

void CrossPromotionAmbient::Describe(Engine::Fields<CrossPromotionAmbient>& fields) {
    fields.Field("crossPromotion", &CrossPromotionAmbient::m_crossPromotion)
        .Operation("PressedButton", &CrossPromotionAmbient::PressedButton);
}

void CrossPromotionAmbient::Init(Location* location, CrossPromotion::VisualDependencies visualDependencies) {
    m_crossPromoLocation = location;
    m_visualDependencies = std::move(visualDependencies);
}

void CrossPromotionAmbient::OnEnabled() {
    if (auto* promotion = TQCore::Vodevudu::CrossPromotion()) promotion->TryShowCrossPromotionAmbient(*this);
    // False on the first enabling, so that the start is left to OnFirstFrame and does not happen
    // twice.
    if (m_started) Init();
}

void CrossPromotionAmbient::OnFirstFrame() {
    Init();
    m_started = true;
}

void CrossPromotionAmbient::Init() {
    if (!m_crossPromotion) m_crossPromotion = Object().GetComponent<CrossPromotion>();
    // Comes before the check, so that a refusal leaves the widget hidden.
    m_crossPromotion->Hide();
    if (!MayPlay()) return;
    if (!m_crossPromotion->HasLocation()) {
        // Happens once: later starts find a location already set and go straight to PlayAd.
        m_crossPromotion->Initialize(m_crossPromoLocation.Get(), std::exchange(m_visualDependencies, {}));
    }
    m_crossPromotion->PlayAd({}, {}, {.continuedPlay = true});
}

bool CrossPromotionAmbient::MayPlay() const {
    return Engine::State<Platform::Device>().IsNetworkReachable() && m_crossPromoLocation &&
           m_crossPromoLocation->CanShow() && m_crossPromoLocation->CanShow_BootsBetween() &&
           m_crossPromoLocation->CanShow_TimeBefore();
}

}  // namespace TQCrossPromotion::UI
