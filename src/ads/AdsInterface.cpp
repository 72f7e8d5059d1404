/*
 * Registers the component and names its two templates as fields, so that they can be filled from
 * outside.
 */
#include "ads/AdsInterface.h"

namespace TQAds::Ads {

REGISTER_COMPONENT(AdsInterface);

void AdsInterface::Describe(Engine::Fields<AdsInterface>& fields) {
    fields.Field("prefabRewardAdBlocker", &AdsInterface::m_prefabRewardAdBlocker)
        .Field("prefabInterstitialClear", &AdsInterface::m_prefabInterstitialClear);
}

}  // namespace TQAds::Ads
