/*
 * Names the bucket and the keys of the gameplay kit's saved values, and hands them all to the base
 * class. The constants are what callers should use to refer to a value, so that each key is
 * spelled in one place.
 */
#pragma once

#include "core/savedata/BucketBase.h"
#include "core/savedata/SavedCollections.h"

/// The saved values of the gameplay kit.
struct BucketGameplaySubmodule final : TQCore::SaveData::BucketBase {
    // The text of this and of the keys below identifies saved data. Changing it would leave values
    // stored under the old text unfound.
    static constexpr auto BUCKET_KEY = "BUCKET_GAMEPLAYSUBMODULE";
    static constexpr auto SIMPLE_BANK_MONEY = "simple_bank_money";
    static constexpr auto PROGRESS_MANAGER_LEVEL = "progress_manager_level";
    static constexpr auto PROGRESS_MANAGER_STAGE = "progress_manager_stage";
    static constexpr auto UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr auto WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
    static constexpr auto UPGRADE_PURCHASED = "upgrade_purchased";
    // The text ends in cost though the constant says count. The text is what is registered, so the
    // two must not be brought into line by editing it; the same holds for the next key.
    static constexpr auto UPGRADE_UNAFFORD_COUNT = "upgrade_unafford_cost";
    static constexpr auto UPGRADE_AFFORD_COUNT = "upgrade_afford_cost";
    static constexpr auto UNLOCKED_ITEMS = "unlocked_items";
    static constexpr auto SKIPPED_ITEMS = "skipped_items";
    static constexpr auto CURRENT_COSMETIC_ITEM = "current_cosmetic";
    static constexpr auto PRIZE_BOX_KEYS = "prize_box_keys";
    static constexpr auto PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
    // Here too the text differs from the constant: it ends in progress, not percent.
    static constexpr auto PROGRESS_REWARD_CURRENT_PERCENT = "progress_reward_current_progress";
    static constexpr auto SEEN_COSMETICS = "seen_cosmetics";
    static constexpr auto DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
    static constexpr auto VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
    static constexpr auto COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
    // A key of its own, not a variant of the shorter one it begins with; the two values are kept
    // apart.
    static constexpr auto VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";

    // A new constant has to be added to this list as well, since declaring it does not register
    // it. Keys paired with READ_NAMES are given that reader, and the others are listed by key
    // alone. The constants are static, so they can be used here before the object's own members
    // exist.
    BucketGameplaySubmodule()
        : BucketBase(BUCKET_KEY, {SIMPLE_BANK_MONEY,
                                  PROGRESS_MANAGER_LEVEL,
                                  PROGRESS_MANAGER_STAGE,
                                  UPGRADE_MANAGER_UPGRADE,
                                  WHILE_AWAY_TIME_STAMP,
                                  UPGRADE_PURCHASED,
                                  UPGRADE_UNAFFORD_COUNT,
                                  UPGRADE_AFFORD_COUNT,
                                  {UNLOCKED_ITEMS, TQCore::SaveData::READ_NAMES},
                                  {SKIPPED_ITEMS, TQCore::SaveData::READ_NAMES},
                                  CURRENT_COSMETIC_ITEM,
                                  PRIZE_BOX_KEYS,
                                  PRIZE_BOX_CURRENT_INDEX,
                                  PROGRESS_REWARD_CURRENT_PERCENT,
                                  {SEEN_COSMETICS, TQCore::SaveData::READ_NAMES},
                                  DOUBLE_BUTTON_IGNORE_COUNT,
                                  VISITS_TO_PRIZE_BOX_SCREEN,
                                  COSMETIC_UNLOCK_INDEX,
                                  VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC}) {}
};
