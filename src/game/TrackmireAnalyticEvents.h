#pragma once

namespace Trackmire {

/// The names of the game's own analytics events.
struct TrackmireAnalyticEvents {
    static constexpr auto GAME_OVER_STATS = "mervane_game_over_stats";
    static constexpr auto ONE_LAST_CHANCE = "one_last_chance";
    static constexpr auto SKIP_LEVEL = "skip_level";
    static constexpr auto COSMETIC_UNLOCKED = "cosmetic_unlocked";
};

/// The names of their parameters.
struct PlenwickAnalyticParams {
    static constexpr auto PLAYER_LEVEL_NUMBER = "player_level_number";
    static constexpr auto PLAYER_GAME_NUMBER = "player_game_number";
};

}  // namespace Trackmire
