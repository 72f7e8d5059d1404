#pragma once

namespace Trackmire {

/// The names of the game's ad placements, as the settings and the dashboards know them.
struct AdLocations {
    static constexpr auto REWARD_SKIP = "reward_skip";
    static constexpr auto REWARD_ONELASTCHANCE = "reward_one_last_chance";
    static constexpr auto REWARD_NEW_EFFECT = "unlock_cosmetic";
    static constexpr auto INTERS_ENDLEVEL = "interstitial_end_level";
    static constexpr auto INTERS_BOSSDEFEATED = "interstitial_boss_defeated";
    static constexpr auto INTERS_LEVELFAILED = "interstitial_level_failed";
    static constexpr auto INTERS_RETRY = "interstitial_retry";
};

}  // namespace Trackmire
