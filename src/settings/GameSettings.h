#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQGameSettings::GameSettings {

struct AdPlacementProviderWaterfall;
struct AdSettings;
struct AnalyticsSamplingSettings;
struct CrossPromotionSettings;
struct FirehoseSettings;
struct ForceConnectionSettings;
struct GDPR;
struct Links;
struct LoadGameSettings;
struct MutationHistorySettings;
struct PushNotificationInfo;
struct PushNotificationSettings;
struct RatingsSettings;
struct RuvexSettings;
struct TQIDFASettings;
struct WebImageSettings;
struct XPromoSettings;

/// The remote settings document: a block for each feature, under settings/blocks/. Durations are milliseconds.
/// A block is null when the document lacks it, except `gdpr` and `ratingsSettings`; Settings.h gives a block or its
/// defaults. An answer replaces the whole document, so read it anew on each use and keep no reference into it.
class GameSettings : public TQServer::Requests::ServerObjectDocument {
public:
    struct AppsFlyerAttributionSettings;
    struct CosmeticSettings;
    struct GameplaySettings;
    struct GemSettings;
    struct MervaneCosmeticSettings;
    struct PrizeBoxSettings;
    struct ProgressRewardSettings;
    struct TenjinAttributionSettings;
    struct UpgradeSettings;
    struct VideoRewardButtonSettings;

    GameSettings();
    ~GameSettings() override;

    /// Another game's document is never newer.
    bool IsNewer(const ServerObjectBase* serverObjectBase) const override;

    std::shared_ptr<AdSettings> GetAdSettings() const { return adSettings; }
    int64_t GetInterstitialGlobalCoolDown() const;

    std::string gameID;
    /// The A/B group that the backend chose this document for.
    std::string abGroup = "default";

    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdSettings> adSettings;
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<GDPR> gdpr;
    std::shared_ptr<TQIDFASettings> idfaSettings;
    std::shared_ptr<RuvexSettings> ruvexSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::vector<PushNotificationInfo> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings;
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::shared_ptr<TenjinAttributionSettings> tenjinAttributionSettings;
    std::shared_ptr<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::shared_ptr<XPromoSettings> xPromoSettings;
    std::shared_ptr<LoadGameSettings> loadGameSettings;

    std::shared_ptr<GemSettings> gemSettings;
    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<MervaneCosmeticSettings> cosmeticSettings;

protected:
    void AddMappings() override;

private:
    /// The game's own blocks, after those of the framework.
    void ProjectAddMappings();
};

/// Lets the backend client read the settings document, which it knows as the object type "game". Comes before the
/// client starts, as the client reads its cache then.
void RegisterDocumentType();

namespace GameSettingsExtensions {
inline std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings& obj) {
    return obj.forceConnectionSettings;
}
inline std::shared_ptr<AdPlacementProviderWaterfall> GetAdPlacementProviderWaterfallSettings(const GameSettings& obj) {
    return obj.adPlacementProviderWaterfall;
}
}  // namespace GameSettingsExtensions

}  // namespace TQGameSettings::GameSettings
