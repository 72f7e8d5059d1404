#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The consent question.
struct GDPR final : TQServer::Requests::ServerObjectBase {
    /// While it is off, the player counts as not having consented.
    bool enabled = false;
    int32_t bootsRequired = 0;
    int32_t sessionsRequired = 0;
    /// The pop-up has a decline button.
    bool allowNoConsent = false;
    /// The regions where the question is asked, in upper case.
    std::vector<std::string> euCountries = {"GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                            "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                            "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT"};
    bool useAltText = false;
    bool nativeRating = false;
    bool useOneTapGDPRPopUp = false;
    int32_t showGDPRReminderEveryX = 2;
    bool isReminderLocationTopOfScreen = false;
    bool isReminderLocationMiddleOfScreen = false;
    bool isGDPRReminderAutoClose = false;
    float gdprAutoCloseTimer = 0;
    float interstitialGlobalCoolDownNoConsentMultiplier = 1;
    std::string privacyPolicyLink;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
