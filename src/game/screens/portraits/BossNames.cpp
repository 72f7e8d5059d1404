/*
 * Builds a boss name from two lists with a single index taken from the world number, so the names
 * repeat after 21 worlds.
 */
#include "game/screens/portraits/BossNames.h"

#include <fmt/format.h>
#include <array>

#include "engine/scene/loop/Random.h"

namespace Trackmire {

namespace {

constexpr std::array NAMES{"King",   "Dusty",  "Baron",  "Salty",  "Grumpy", "Slick", "Mad",
                           "Duke",   "Rowdy",  "Dapper", "Lucky",  "Sneaky", "Big",   "Doc",
                           "Prince", "Cactus", "Count",  "Shifty", "Iron",   "Tiny",  "Uncle"};
constexpr std::array SURNAMES{"Crumpet", "Dunes",   "Bramble", "Sid",      "Gus",     "Vinnie",  "Mungo",
                              "Noodle",  "Rufus",   "Desmond", "Knuckles", "Pickles", "Barnaby", "Fizzle",
                              "Wobble",  "Clement", "Custard", "Lou",      "Otto",    "Thunder", "Mayhem"};
// One index reads both lists, so a shorter second list would be read past its end.
static_assert(NAMES.size() == SURNAMES.size());

}  // namespace

std::string BossNames::GetNameForWorld(int world) {
    Engine::Random::Seed(static_cast<uint64_t>(world));
    // World 22 gives index 1, Dusty Dunes, the same as world 1.
    const size_t index = static_cast<size_t>(world) % NAMES.size();
    return fmt::format("{} {}", NAMES[index], SURNAMES[index]);
}

}  // namespace Trackmire
