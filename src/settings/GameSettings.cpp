/*
 * Ties the names used in the settings document to the members that hold them, so that parsing can
 * fill the blocks. The mappings are added in three steps: those of the base class, the shared
 * blocks, then the game's own. The rest decides whether a document may count as newer, reads one
 * ad value with a fallback, and registers the type under the name by which the backend client
 * finds it.
 */
#include "settings/GameSettings.h"

#include "backend/objects/AddMapping.h"
#include "backend/objects/ServerObjectFactory.h"
#include "settings/blocks/ads/AdPlacementProviderWaterfall.h"
#include "settings/blocks/ads/AdSettings.h"
#include "settings/blocks/ads/CrossPromotionSettings.h"
#include "settings/blocks/ads/XPromoSettings.h"
#include "settings/blocks/core/ForceConnectionSettings.h"
#include "settings/blocks/core/Links.h"
#include "settings/blocks/core/LoadGameSettings.h"
#include "settings/blocks/core/MutationHistorySettings.h"
#include "settings/blocks/core/PushNotificationInfo.h"
#include "settings/blocks/core/PushNotificationSettings.h"
#include "settings/blocks/core/RatingsSettings.h"
#include "settings/blocks/core/WebImageSettings.h"
#include "settings/blocks/game/GameplaySettings.h"
#include "settings/blocks/game/GemSettings.h"
#include "settings/blocks/game/MervaneCosmeticSettings.h"
#include "settings/blocks/tracking/AnalyticsSamplingSettings.h"
#include "settings/blocks/tracking/AppsFlyerAttributionSettings.h"
#include "settings/blocks/tracking/FirehoseSettings.h"
#include "settings/blocks/tracking/GDPR.h"
#include "settings/blocks/tracking/RuvexSettings.h"
#include "settings/blocks/tracking/TQIDFASettings.h"
#include "settings/blocks/tracking/TenjinAttributionSettings.h"

namespace TQGameSettings::GameSettings {

// These two blocks exist with their defaults before anything is parsed, while the other block
// pointers start out null.
GameSettings::GameSettings() : gdpr(std::make_shared<GDPR>()), ratingsSettings(std::make_shared<RatingsSettings>()) {}

// Defined here because the header only declares PushNotificationInfo, and destroying a vector of
// them needs the complete type.
GameSettings::~GameSettings() = default;

// The strings must match the document, not the members: "analyticsSampling" fills
// analitycsSamplingSettings, and "crossPromotionGlobalSettings" fills crossPromotionSettings. A
// member can be renamed freely, but a changed string reads another entry. A new block needs a line
// here or in ProjectAddMappings, or it keeps its initial value.
void GameSettings::AddMappings() {
    // This override hides the base version, so the base class's own mappings have to be asked for.
    ServerObjectDocument::AddMappings();
    AddMapping("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall);
    AddMapping("adSettings", &GameSettings::adSettings);
    AddMapping("abGroup", &GameSettings::abGroup);
    AddMapping("analyticsSampling", &GameSettings::analitycsSamplingSettings);
    AddMapping("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings);
    AddMapping("firehoseSettings", &GameSettings::firehoseSettings);
    AddMapping("forceConnectionSettings", &GameSettings::forceConnectionSettings);
    AddMapping("gdpr", &GameSettings::gdpr);
    AddMapping("gameID", &GameSettings::gameID);
    AddMapping("idfaSettings", &GameSettings::idfaSettings);
    AddMapping("ruvexSettings", &GameSettings::ruvexSettings);
    AddMapping("links", &GameSettings::links);
    AddMapping("mutationHistorySettings", &GameSettings::mutationHistorySettings);
    // Held by value, unlike the blocks around it, so without entries it is an empty list and not a
    // null pointer.
    AddMapping("pushNotificationInfos", &GameSettings::pushNotificationInfos);
    AddMapping("pushNotificationSettings", &GameSettings::pushNotificationSettings);
    AddMapping("ratingsSettings", &GameSettings::ratingsSettings);
    AddMapping("webImageSettings", &GameSettings::webImageSettings);
    AddMapping("tenjinAttributionSettings", &GameSettings::tenjinAttributionSettings);
    AddMapping("appsFlyerAttributionSettings", &GameSettings::appsFlyerAttributionSettings);
    AddMapping("xPromoSettings", &GameSettings::xPromoSettings);
    AddMapping("loadGameSettings", &GameSettings::loadGameSettings);
    ProjectAddMappings();
}

void GameSettings::ProjectAddMappings() {
    AddMapping("gemSettings", &GameSettings::gemSettings);
    AddMapping("gameplaySettings", &GameSettings::gameplaySettings);
    AddMapping("cosmeticSettings", &GameSettings::cosmeticSettings);
}

bool GameSettings::IsNewer(const ServerObjectBase* serverObjectBase) const {
    // The ID tested is this document's own. One that carries no gameID has an empty string there
    // and is refused before the base class compares anything.
    return gameID == "trackmire" && ServerObjectDocument::IsNewer(serverObjectBase);
}

int64_t GameSettings::GetInterstitialGlobalCoolDown() const {
    // Without an ad block there is no cool-down, so callers need no null check.
    return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
}

void RegisterDocumentType() {
    TQServer::Server::ServerObjectFactory::RegisterType<GameSettings>("game");
}

}  // namespace TQGameSettings::GameSettings
