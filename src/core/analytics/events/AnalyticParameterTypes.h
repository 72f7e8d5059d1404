/*
 * Ties a wire key to the one C++ type of its value, so that writer and reader agree on it at
 * compile time. The aliases hold no state: BaseSchema::SetDictValue takes one as template argument
 * and stores what its Encode returns under its Name, and GetDictValue looks up the same Name and
 * reads the same Type. Event schemas name them through the short namespace P, bare or wrapped in
 * IfNotEmpty, IfPresent or AsText, which change the encoding but keep the key. The string is what
 * gets recorded, not the alias: EventJointID writes "event_join_id" and GameBundleName writes
 * "bundle_id".
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/analytics/events/Parameter.h"

namespace TQAnalytics::Analytics {

/// Every wire key that the event collector knows, with the type of its value.
namespace AnalyticParameterTypes {

// Every event
using AppInstallID = Parameter<std::string, "app_install_id">;
using AppSessionID = Parameter<std::string, "app_session_id">;
using EventInfoCreated = Parameter<int64_t, "event_info_created">;
using EventInfoSubmitted = Parameter<int64_t, "event_info_submitted">;
using EventInfoTimezoneOffset = Parameter<int32_t, "event_info_timezone_offset">;
using EventInfoType = Parameter<std::string, "event_info_type">;
using EventJointID = Parameter<std::string, "event_join_id">;
using GameInfoID = Parameter<std::string, "game_info_id">;
using GamePlayerID = Parameter<std::string, "game_player_id">;
using GameSessionID = Parameter<std::string, "game_session_id">;
using GameVendorID = Parameter<std::string, "game_vendor_id">;

// What the player did
using AppActionAccepted = Parameter<bool, "app_action_accepted">;
using AppActionContext = Parameter<std::string, "app_action_context">;
using AppActionID = Parameter<std::string, "app_action_id">;
using AppActionType = Parameter<std::string, "app_action_type">;
using AppActionValue = Parameter<int32_t, "app_action_value">;

// Ads
using AppAdBid = Parameter<float, "app_ad_bid_usd">;
using AppAdContext = Parameter<std::string, "app_ad_context">;
using AppAdCountry = Parameter<std::string, "app_ad_country">;
using AppAdCurrency = Parameter<std::string, "app_ad_currency">;
using AppAdData = Parameter<std::string, "app_ad_data">;
using AppAdGroupID = Parameter<std::string, "app_ad_group_id">;
using AppAdGroupName = Parameter<std::string, "app_ad_group_name">;
using AppAdGroupPriority = Parameter<int32_t, "app_ad_group_priority">;
using AppAdGroupType = Parameter<std::string, "app_ad_group_type">;
using AppAdID = Parameter<std::string, "app_ad_id">;
using AppAdImpressionID = Parameter<std::string, "app_ad_impression_id">;
using AppAdImpressionsCount = Parameter<int32_t, "app_ad_impressions_count">;
using AppAdLoadTime = Parameter<int64_t, "app_ad_load_time">;
using AppAdLocation = Parameter<std::string, "app_ad_location">;
using AppAdMopubJson = Parameter<std::string, "app_ad_mopub_json">;
using AppAdNetworkName = Parameter<std::string, "app_ad_network_name">;
using AppAdNetworkPlacementID = Parameter<std::string, "app_ad_network_placement_id">;
using AppAdNoFill = Parameter<bool, "app_ad_no_fill">;
using AppAdPartitionIndex = Parameter<int32_t, "app_ad_partition_index">;
using AppAdPrecision = Parameter<std::string, "app_ad_precision">;
using AppAdProvider = Parameter<std::string, "app_ad_provider">;
using AppAdPublisherRevenue = Parameter<double, "app_ad_publisher_revenue">;
using AppAdSimulation = Parameter<bool, "app_ad_simulation">;
using AppAdStackCount = Parameter<int32_t, "app_ad_stack_count">;
using AppAdStageIndex = Parameter<int32_t, "app_ad_stage_index">;
using AppAdType = Parameter<std::string, "app_ad_type">;
using AppAdUniqueID = Parameter<std::string, "app_ad_unique_id">;
using AppAdUnitFormat = Parameter<std::string, "app_ad_unit_format">;
using AppAdUnitID = Parameter<std::string, "app_ad_unit_id">;
using AppAdUnitName = Parameter<std::string, "app_ad_unit_name">;
using AppAdValue = Parameter<int32_t, "app_ad_value">;
using AppAdVersion = Parameter<std::string, "app_ad_version">;

// Campaigns and attribution
using AppAttributionContext = Parameter<std::string, "app_attribution_context">;
using AppAttributionCummulative = Parameter<float, "app_attribution_cummulative">;
using AppAttributionType = Parameter<std::string, "app_attribution_type">;
using AppAttributionValue = Parameter<int32_t, "app_attribution_value">;
using AppCampaignBid = Parameter<float, "app_campaign_bid">;
using AppCampaignID = Parameter<std::string, "app_campaign_id">;
using AppCampaignImpressionIndex = Parameter<int32_t, "app_campaign_impression_index">;
using AppCampaignLTV = Parameter<float, "app_campaign_ltv">;
using AppCampaignProbability = Parameter<float, "app_campaign_probability">;
using AppCampaignTenjinCampaignName = Parameter<std::string, "app_campaign_tenjin_campaign_name">;
using AppCampaignType = Parameter<std::string, "app_campaign_type">;
using AppCreativeID = Parameter<std::string, "app_creative_id">;
using AppCreativeTargetGameID = Parameter<std::string, "app_creative_target_game_id">;
using AppUserLTV = Parameter<float, "app_user_ltv">;
using GameAdvertiserID = Parameter<std::string, "game_advertiser_id">;
using GameAppsFlyerID = Parameter<std::string, "game_appsflyer_id">;

// The device
using GameDeviceCountry = Parameter<std::string, "game_device_country">;
using GameDeviceModel = Parameter<std::string, "game_device_model">;
using GameDeviceOS = Parameter<std::string, "game_device_os">;
using GameDevicePlatform = Parameter<std::string, "game_device_platform">;
using GameDeviceProcessorType = Parameter<std::string, "game_device_processor_type">;
using GameDeviceScreenDPI = Parameter<float, "game_device_screen_dpi">;
using GameDeviceScreenHeight = Parameter<int32_t, "game_device_screen_height">;
using GameDeviceScreenSize = Parameter<float, "game_device_screen_size">;
using GameDeviceScreenWidth = Parameter<int32_t, "game_device_screen_width">;
using GameDeviceSystemMemory = Parameter<int32_t, "game_device_system_memory">;
using GameDeviceType = Parameter<std::string, "game_device_type">;
using GameDeviceVersion = Parameter<std::string, "game_device_version">;

// Levels and stages
using GameLevelContext = Parameter<std::string, "game_level_context">;
using GameLevelID = Parameter<std::string, "game_level_id">;
using GameLevelType = Parameter<std::string, "game_level_type">;
using GameLevelValue = Parameter<int32_t, "game_level_value">;
using GameStageBalance = Parameter<int32_t, "game_stage_balance">;
using GameStageContext = Parameter<std::string, "game_stage_context">;
using GameStageCount = Parameter<int32_t, "game_stage_count">;
using GameStageDistance = Parameter<float, "game_stage_distance">;
using GameStageDuration = Parameter<int64_t, "game_stage_duration">;
using GameStageEnvObjectCount = Parameter<int32_t, "game_stage_env_object_count">;
using GameStageEnvObjectDamage = Parameter<int32_t, "game_stage_env_object_damage">;
using GameStageEnvObjectHealth = Parameter<int32_t, "game_stage_env_object_health">;
using GameStageEnvObjectID = Parameter<std::string, "game_stage_env_object_id">;
using GameStageEnvObjectType = Parameter<std::string, "game_stage_env_object_type">;
using GameStageID = Parameter<std::string, "game_stage_id">;
using GameStageItem = Parameter<std::string, "game_stage_item">;
using GameStageOutcome = Parameter<std::string, "game_stage_outcome">;
using GameStagePlayerObjectCount = Parameter<int32_t, "game_stage_player_object_count">;
using GameStagePlayerObjectDamage = Parameter<int32_t, "game_stage_player_object_damage">;
using GameStagePlayerObjectHealth = Parameter<int32_t, "game_stage_player_object_health">;
using GameStagePlayerObjectID = Parameter<std::string, "game_stage_player_object_id">;
using GameStagePlayerObjectType = Parameter<std::string, "game_stage_player_object_type">;
using GameStagePosition = Parameter<int32_t, "game_stage_position">;
using GameStageProgression = Parameter<float, "game_stage_progression">;
using GameStageRewardID = Parameter<std::string, "game_stage_reward_id">;
using GameStageRewardType = Parameter<std::string, "game_stage_reward_type">;
using GameStageRewardUsed = Parameter<bool, "game_stage_reward_used">;
using GameStageScore = Parameter<int32_t, "game_stage_score">;
using GameStageType = Parameter<std::string, "game_stage_type">;
using GameStageValue = Parameter<int32_t, "game_stage_value">;

// Currencies and items
using GameCurrencyAdjustment = Parameter<int64_t, "game_currency_adjustment">;
using GameCurrencyBalance = Parameter<int64_t, "game_currency_balance">;
using GameCurrencyContext = Parameter<std::string, "game_currency_context">;
using GameCurrencyType = Parameter<std::string, "game_currency_type">;
using GameItemContext = Parameter<std::string, "game_item_context">;
using GameItemType = Parameter<std::string, "game_item_type">;
using GameItemValue = Parameter<int32_t, "game_item_value">;

// The run and its experiments
using GameBundleName = Parameter<std::string, "bundle_id">;
using GameBootCount = Parameter<int32_t, "game_boot_count">;
using GameLoadDuration = Parameter<float, "game_load_duration">;
using GameMLName = Parameter<std::string, "game_ml_name">;
using GameMLQuestion = Parameter<std::string, "game_ml_question">;
using GameMLTreatmentGroup = Parameter<std::string, "game_ml_treatment_group">;
using GameMLValue = Parameter<std::string, "game_ml_value">;
using GameSegmentID = Parameter<std::string, "game_segment_id">;
using GameSettingsDuration = Parameter<float, "game_settings_duration">;
using GameSettingsReceived = Parameter<bool, "game_settings_received">;
using GameSecretHash = Parameter<std::string, "hash">;

}  // namespace AnalyticParameterTypes

namespace P = AnalyticParameterTypes;

/// Further keys, for games that want them.
struct Params {
    // A bare key, without the value type that a Parameter fixes. It has no Name, Argument or
    // Encode, so SetDictValue and GetDictValue cannot take it as their Key. It fits the first
    // argument of BaseSchema::Record, which is protected and wants the value as Json. Nothing here
    // ties the key to a type, so code that records it must itself keep to one type. Static
    // constexpr members are implicitly inline, which lets many source files include this header
    // without a duplicate definition.
    static constexpr std::string_view LEVEL_DESCRIPTION = "level_description";
    // NUMBER in the name does not bind the value to an integer: this too is only text, and the
    // compiler accepts whatever Json is recorded under it. A key gets the compile-time check by
    // being a Parameter instead. With int32_t as its type, for example, SetDictValue takes an
    // int32_t, and GetDictValue gives 0 while the key is unset.
    static constexpr std::string_view WORLD_NUMBER = "world_number";
};

}  // namespace TQAnalytics::Analytics
