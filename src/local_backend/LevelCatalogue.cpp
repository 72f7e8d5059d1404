/*
 * Turns the list of levels into one record for each entry and one more that holds their order.
 * GetLevels reads it anew for each request and publishes the records through the Store.
 */
#include "local_backend/LevelCatalogue.h"

#include <fmt/format.h>

namespace LocalBackend {
namespace {

using Platform::Json;

constexpr const char* LEVELS = "Backend/Levels";

Record LevelRecord(const Json& entry, size_t number) {
    const Json* scene = entry.Find("scene");
    const Json* boss = entry.Find("boss");
    // "boss" may be left out, but if present it must be a bool.
    if (!scene || !scene->Is<std::string>() || (boss && !boss->Is<bool>())) {
        throw Platform::JsonError(
            fmt::format("{}.json: entry {} is not a \"scene\" with a \"boss\" flag", LEVELS, number));
    }
    // Named by position, since a scene may be played more than once.
    return {fmt::format("level_{}", number),
            "trackmire_level",
            {{"client_id", *scene}, {"level_type", boss && *boss == Json(true) ? "boss" : "normal"}}};
}

}  // namespace

// The third entry, {"scene": "Canyon", "boss": true}, becomes "level_3" with client_id "Canyon"
// and level_type "boss". An entry inserted before it makes it "level_4", so ids belong to
// positions and not to scenes.
LevelCatalogue LevelCatalogue::Read(const GameData& data) {
    const Json document = data.Document(LEVELS);
    const auto* entries = document.If<Platform::JsonList>();
    if (!entries) throw Platform::JsonError(fmt::format("{}.json: expected a list", LEVELS));

    LevelCatalogue catalogue;
    Platform::JsonList ids;
    for (const Json& entry : *entries) {
        // The number is worked out before the id is appended, so the first entry gets 0 + 1 = 1.
        ids.emplace_back(catalogue.levels.emplace_back(LevelRecord(entry, ids.size() + 1)).id);
    }
    catalogue.order = {"level_order", "level_order", {{"ordered_level_ids", ids}}};
    return catalogue;
}

}  // namespace LocalBackend
