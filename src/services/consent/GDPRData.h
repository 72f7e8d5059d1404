#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"

namespace TQGDPR::GDPR {

/// The consent question. Its texts are keys of the language file; the "no tracking" ones are for a player who has
/// rejected tracking on the device.
struct GDPRData {
    /// A paragraph and the link below it. An empty key leaves that one out.
    struct BodyLink {
        static void Describe(Engine::Fields<BodyLink>& fields);

        std::string bodyKey;
        std::string bodyNoTrackingKey = "GDPR.BodyNoTracking";
        std::string linkKey;
    };

    static void Describe(Engine::Fields<GDPRData>& fields);

    /// Of the privacy policy. Under a new one, every player is asked again.
    std::string version;
    std::string titleKey;
    std::string titleNoTrackingKey = "GDPR.TitleNoTracking";
    std::vector<BodyLink> bodyLinks;
    std::string revokeConsentAndroidKey;
    std::string revokeConsentIosKey;
    std::string revokeConsentIosNoTrackingKey = "GDPR.IosRevokeConsentNoTracking";
};

}  // namespace TQGDPR::GDPR
