/*
 * Registers the component and exposes its three templates as named fields, which the getters in
 * the header then hand to CrossPromotionDisplay.
 */
#include "crosspromotion/widgets/CrossPromotionInterface.h"

namespace TQCrossPromotion::Interface {

REGISTER_COMPONENT(CrossPromotionInterface);

void CrossPromotionInterface::Describe(Engine::Fields<CrossPromotionInterface>& fields) {
    fields.Field("prefabCrossPromotionAmbient", &CrossPromotionInterface::m_prefabCrossPromotionAmbient)
        .Field("prefabCrossPromotionInterstitial", &CrossPromotionInterface::m_prefabCrossPromotionInterstitial)
        .Field("prefabCrossPromotionBanner", &CrossPromotionInterface::m_prefabCrossPromotionBanner);
}

}  // namespace TQCrossPromotion::Interface
