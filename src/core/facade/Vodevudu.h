#pragma once

#include <memory>

namespace TQCore {

class AdsAccess;
class AnalyticsAccess;
class AttributionAccess;
class AudioAccess;
class CoreAccess;
class CrossPromotionAccess;
class GDPRAccess;
class GameCoreAccess;
class GameSettingsAccess;
class HapticsAccess;
class LocalisationAccess;
class RatingAccess;
class ServerAccess;

/// How the framework's services and the game reach one another. Each access object is null until start-up has come to
/// its service; include its header from core/facade/access/ to use it.
class Vodevudu {
public:
    static AdsAccess* Ads();
    static AnalyticsAccess* Analytics();
    static AttributionAccess* Attribution();
    static AudioAccess* Audio();
    static CoreAccess* Core();
    static CrossPromotionAccess* CrossPromotion();
    static GDPRAccess* GDPR();
    static GameCoreAccess* GameCore();
    static GameSettingsAccess* GameSettings();
    static HapticsAccess* Haptics();
    static LocalisationAccess* Localisation();
    static RatingAccess* Rating();
    static ServerAccess* Server();

    /// The first publication of a service wins.
    static void InitialiseAdsVodevudu(std::shared_ptr<AdsAccess> access);
    static void InitialiseAnalyticsVodevudu(std::shared_ptr<AnalyticsAccess> access);
    static void InitialiseAttributionVodevudu(std::shared_ptr<AttributionAccess> access);
    static void InitialiseAudioVodevudu(std::shared_ptr<AudioAccess> access);
    static void InitialiseCoreVodevudu(std::shared_ptr<CoreAccess> access);
    static void InitialiseCrossPromotionVodevudu(std::shared_ptr<CrossPromotionAccess> access);
    static void InitialiseGDPRVodevudu(std::shared_ptr<GDPRAccess> access);
    static void InitialiseGameCoreVodevudu(std::shared_ptr<GameCoreAccess> access);
    static void InitialiseGameSettingsVodevudu(std::shared_ptr<GameSettingsAccess> access);
    static void InitialiseHapticsVodevudu(std::shared_ptr<HapticsAccess> access);
    static void InitialiseLocalisationVodevudu(std::shared_ptr<LocalisationAccess> access);
    static void InitialiseRatingVodevudu(std::shared_ptr<RatingAccess> access);
    static void InitialiseServerVodevudu(std::shared_ptr<ServerAccess> access);
};

}  // namespace TQCore
