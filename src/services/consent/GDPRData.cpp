#include "services/consent/GDPRData.h"

namespace TQGDPR::GDPR {

void GDPRData::BodyLink::Describe(Engine::Fields<BodyLink>& fields) {
    fields.Field("bodyKey", &BodyLink::bodyKey)
        .Field("bodyNoTrackingKey", &BodyLink::bodyNoTrackingKey)
        .Field("linkKey", &BodyLink::linkKey);
}

void GDPRData::Describe(Engine::Fields<GDPRData>& fields) {
    fields.Field("version", &GDPRData::version)
        .Field("titleKey", &GDPRData::titleKey)
        .Field("titleNoTrackingKey", &GDPRData::titleNoTrackingKey)
        .Field("bodyLinks", &GDPRData::bodyLinks)
        .Field("revokeConsentAndroidKey", &GDPRData::revokeConsentAndroidKey)
        .Field("revokeConsentIosKey", &GDPRData::revokeConsentIosKey)
        .Field("revokeConsentIosNoTrackingKey", &GDPRData::revokeConsentIosNoTrackingKey);
}

}  // namespace TQGDPR::GDPR
