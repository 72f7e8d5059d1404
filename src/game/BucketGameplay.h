/*
 * Declares the game's save bucket: the string keys of its values and, in the constructor, the list
 * that hands them to the framework's base class. The strings name stored data, so changing one
 * cuts existing saves off from that value.
 */
#pragma once

#include "core/savedata/BucketBase.h"
#include "core/savedata/SavedCollections.h"

namespace Trackmire {

/// The game's own saved values.
struct BucketGameplay final : TQCore::SaveData::BucketBase {
    static constexpr auto BUCKET_KEY = "BUCKET_GAMEPLAY";
    static constexpr auto GEMS = "GEMS";
    static constexpr auto LEVELS_WITHOUT_GEM_MULTIPLIER = "LEVELS_WITHOUT_GEM_MULTIPLIER";
    static constexpr auto UNLOCKED_ITEMS = "UNLOCKED_ITEMS";
    static constexpr auto CURRENT_COSMETIC_ITEM = "CURRENT_COSMETIC_ITEM";
    static constexpr auto GAMES_BETWEEN_UNLOCKS = "GAMES_BETWEEN_UNLOCKS";
    static constexpr auto SKIPPED_ITEMS = "SKIPPED_ITEMS";

    // A key that is missing from this list is not passed to the base. The two item lists carry
    // READ_NAMES, the other keys go in plain.
    BucketGameplay()
        : BucketBase(BUCKET_KEY, {GEMS,
                                  LEVELS_WITHOUT_GEM_MULTIPLIER,
                                  {UNLOCKED_ITEMS, TQCore::SaveData::READ_NAMES},
                                  CURRENT_COSMETIC_ITEM,
                                  GAMES_BETWEEN_UNLOCKS,
                                  {SKIPPED_ITEMS, TQCore::SaveData::READ_NAMES}}) {}
};

}  // namespace Trackmire
