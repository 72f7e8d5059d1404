/*
 * Declares the framework's buckets as data alone: a bucket key, the names of the values it owns,
 * and a constructor that hands both to BucketBase, which does the loading and saving.
 * SaveDataManager::CreateBuckets adds one of each, and the manager then finds a value's bucket by
 * the value's key. A constant left out of its constructor's list has no owner, so it reads as the
 * default and what is set under it is dropped. The strings are part of the saved data: after
 * renaming one, values stored under the old name are no longer found.
 */
#pragma once

#include "core/savedata/BucketBase.h"
#include "core/savedata/SavedCollections.h"

/// The framework's buckets and their keys. A key that ends in "_" is always used with a sub key.
namespace TQCore::SaveData {

struct BucketDevice final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_DEVICE";
    static constexpr auto VENDOR_ID = "vendor_id";

    // A bare name converts to an OwnedKey without a decoder, which suits a value that is not a
    // saved list, dictionary or object.
    BucketDevice() : BucketBase(BUCKET_KEY, {VENDOR_ID}) {}
};

struct BucketUseStats final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_USE_STATS";
    static constexpr auto SESSION_COUNT = "stats_session_count";
    static constexpr auto BOOT_COUNT = "stats_boot_count";
    static constexpr auto INSTALL_TIME = "stats_install_time";
    static constexpr auto SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
    static constexpr auto BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
    static constexpr auto SESSION_FINISHED_TIME_STAMP = "stats_session_finished_time_stamp";
    static constexpr auto ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
    static constexpr auto TOTAL_NUMBER_OF_PLAYS = "total_number_of_plays";
    static constexpr auto INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr auto CURRENT_INSTALL_VERSION = "current_install_version";
    static constexpr auto ORIGINAL_INSTALL_VERSION = "original_install_version";

    // "stats_session_count" begins "stats_session_count_this_version", and the boot counts pair up
    // likewise. The manager's table matches a key exactly, and BucketBase takes the longest owned
    // key that begins a full key, so the pairs stay apart as long as both names are listed here.
    BucketUseStats()
        : BucketBase(BUCKET_KEY,
                     {SESSION_COUNT, BOOT_COUNT, INSTALL_TIME, SESSION_COUNT_THIS_VERSION, BOOT_COUNT_THIS_VERSION,
                      SESSION_FINISHED_TIME_STAMP, ACCUMULATIVE_SESSION_TIME, TOTAL_NUMBER_OF_PLAYS,
                      INTERSTITIALS_WATCHED, CURRENT_INSTALL_VERSION, ORIGINAL_INSTALL_VERSION}) {}
};

struct BucketDebug final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_DEBUG";
    static constexpr auto DEBUGGER_SETTINGS = "debugger_settings";

    BucketDebug() : BucketBase(BUCKET_KEY, {DEBUGGER_SETTINGS}) {}
};

struct BucketGameCore final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_GAME_CORE";
    static constexpr auto LEVEL_INDEX = "progress_manager_level_index";
    static constexpr auto STAGE_INDEX = "progress_manager_stage_index";

    // A key name must be unique across all buckets, a project's own included, since the manager's
    // table holds one owner for each name.
    BucketGameCore() : BucketBase(BUCKET_KEY, {LEVEL_INDEX, STAGE_INDEX}) {}
};

struct BucketCore final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_CORE";
    static constexpr auto IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr auto IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    BucketCore() : BucketBase(BUCKET_KEY, {IDFA_HARD_ANSWERED, IDFA_HARD_ACCEPTED}) {}
};

struct BucketAds final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_ADS";
    static constexpr auto ADS_WATCHED = "ads_watched";
    static constexpr auto CUSTOM_AD_EVENT = "custom_firebase_ad";

    BucketAds() : BucketBase(BUCKET_KEY, {ADS_WATCHED, CUSTOM_AD_EVENT}) {}
};

struct BucketGDPR final : BucketBase {
    static constexpr auto BUCKET_KEY = "GDPR";
    // With the sub key "x" these two give "agreed_x" and "time_agreed_x". Neither name begins the
    // other, so a full key has one possible owner.
    static constexpr auto AGREED = "agreed_";
    static constexpr auto TIME_AGREED = "time_agreed_";

    BucketGDPR() : BucketBase(BUCKET_KEY, {AGREED, TIME_AGREED}) {}
};

struct BucketCrossPromotion final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_CROSS_PROMOTION";
    static constexpr auto INTERSTITIAL_BOOT_COUNTER = "interstitial_boot_counter";
    static constexpr auto INTERSTITIAL_BOOT_FIRST = "interstitial_boot_first";
    static constexpr auto INTERSTITIAL_SHOWN_TIMESTAMP = "interstitial_shown_timestamp";
    static constexpr auto INTERSTITIAL_SHOWN_THIS_SESSION = "interstitial_shown_this_session";
    static constexpr auto BANNER_FIRST = "banner_first";
    static constexpr auto BANNER_COUNTER = "banner_counter";
    static constexpr auto LOCATION_HASH = "CrossPromotionLocHash";
    static constexpr auto LOCATION_INDEX = "CrossPromotionLocIndex";
    static constexpr auto LOCATION_DAY = "CrossPromotionLocDay";

    BucketCrossPromotion()
        : BucketBase(BUCKET_KEY, {INTERSTITIAL_BOOT_COUNTER, INTERSTITIAL_BOOT_FIRST, INTERSTITIAL_SHOWN_TIMESTAMP,
                                  INTERSTITIAL_SHOWN_THIS_SESSION, BANNER_FIRST, BANNER_COUNTER, LOCATION_HASH,
                                  LOCATION_INDEX, LOCATION_DAY}) {}
};

struct BucketXPromo final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_XPROMO";
    static constexpr auto IMPRESSIONS_COUNT = "impressions_count";
    // The sub key "7" gives "campaign_index_7" and "campaign_index_timestamp_7". The second also
    // begins with "campaign_index_", and the longest owned key decides its owner. A sub key of
    // this one must not begin with "timestamp_", or its full key would coincide with one of the
    // timestamps.
    static constexpr auto CAMPAIGN_INDEX = "campaign_index_";
    static constexpr auto CAMPAIGN_INDEX_TIMESTAMP = "campaign_index_timestamp_";

    BucketXPromo() : BucketBase(BUCKET_KEY, {IMPRESSIONS_COUNT, CAMPAIGN_INDEX, CAMPAIGN_INDEX_TIMESTAMP}) {}
};

struct BucketAudio final : BucketBase {
    static constexpr auto BUCKET_KEY = "Audio";
    static constexpr auto MUSIC_ENABLED = "MUSIC_ENABLED";
    static constexpr auto SFX_ENABLED = "SFX_ENABLED";

    BucketAudio() : BucketBase(BUCKET_KEY, {MUSIC_ENABLED, SFX_ENABLED}) {}
};

struct BucketRating final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_RATING";
    static constexpr auto RATING_SHOWN = "RATING_SHOWN";

    BucketRating() : BucketBase(BUCKET_KEY, {RATING_SHOWN}) {}
};

struct BucketHaptic final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_HAPTIC_MANAGER";
    static constexpr auto HAPTIC_ENABLED = "haptic_enabled";

    // Used with an empty sub key, the name itself is the full key. While the bucket lacks the
    // value, an old preferences entry of that name is read instead.
    BucketHaptic() : BucketBase(BUCKET_KEY, {HAPTIC_ENABLED}) {}
};

struct BucketClientAB final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_CLIENT_AB";
    static constexpr auto AB_TEST_GROUP = "AB_TEST_GROUP";

    BucketClientAB() : BucketBase(BUCKET_KEY, {AB_TEST_GROUP}) {}
};

struct BucketAnalyticsProviderLocalStorage final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE";
    static constexpr auto ITEM_COUNT = "item_count";
    static constexpr auto ITEM_JSON = "item_json";

    // The item's value is a text, so its key names ReadObject, whose throw marks the text as
    // damaged while the previous save's copy can still replace it. The text "[1]" is refused, for
    // example, because it is a list. Another key that holds a saved text needs its decoder here
    // too.
    BucketAnalyticsProviderLocalStorage() : BucketBase(BUCKET_KEY, {ITEM_COUNT, {ITEM_JSON, &ReadObject}}) {}
};

struct BucketAnalytics final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_ANALYTICS";
    static constexpr auto SENT_PLAYER_INSTALL_EVENT = "sent_player_install_event";

    BucketAnalytics() : BucketBase(BUCKET_KEY, {SENT_PLAYER_INSTALL_EVENT}) {}
};

struct BucketAttribution final : BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_ATTRIBUTION";
    static constexpr auto MIGRATED = "migrated_to_appsflyer";
    static constexpr auto TOTAL_IMPRESSIONS = "attr_total_impressions";
    static constexpr auto TOTAL_REVENUE = "attr_total_revenue";
    static constexpr auto CURRENT_CV = "current_cv";
    static constexpr auto REVENUE_SINCE_LAST_CV_UPDATE = "revenue_since_last_cv_update";
    static constexpr auto SESSION_TIME_SINCE_LAST_CV_UPDATE = "session_time_since_last_cv_update";

    // Nothing here links a total to its part since the last update: each is a value of its own and
    // must be set by itself.
    BucketAttribution()
        : BucketBase(BUCKET_KEY, {MIGRATED, TOTAL_IMPRESSIONS, TOTAL_REVENUE, CURRENT_CV, REVENUE_SINCE_LAST_CV_UPDATE,
                                  SESSION_TIME_SINCE_LAST_CV_UPDATE}) {}
};

}  // namespace TQCore::SaveData
