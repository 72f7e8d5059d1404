/*
 * Maps a creative, its stages and their timers to the backend's keys, and interprets the texts
 * they hold. The documents keep the raw strings; the extension functions translate them to
 * enumerations on each call. Unknown texts give a fallback instead of an error. GetHashtable nests
 * the three levels into one table, for which StageRecord does the inner two.
 */
#include "backend/requests/xpromo/XPromoCreative.h"

#include <algorithm>
#include <array>

#include "backend/objects/AddMapping.h"
#include "backend/requests/xpromo/PlainRecord.h"

namespace TQServer::Requests {

void XPromoCreative::Timer::AddMappings() {
    // An override replaces the base's version, so the base must be called here or its own mappings
    // would be missing. The same holds for the other two classes.
    ServerObjectDocument::AddMappings();
    AddMapping("key", &Timer::key);
    AddMapping("value", &Timer::value);
}

void XPromoCreative::Stage::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("url", &Stage::url);
    AddMapping("asset_type", &Stage::assetType);
    AddMapping("timers", &Stage::timers);
}

void XPromoCreative::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &XPromoCreative::name);
    AddMapping("ad_type", &XPromoCreative::adType);
    AddMapping("target_game_id", &XPromoCreative::targetGameID);
    AddMapping("orientation", &XPromoCreative::orientation);
    AddMapping("stages", &XPromoCreative::stages);
}

namespace XPromoCreativeExtensions {
namespace {

// The backend's texts, in the order of their enumerations.
constexpr std::array AD_TYPES{"int", "rv", "ban", "bigban"};
// Positions stand for enumerators, so a new text must be added at the same place as its enumerator
// in the header.
constexpr std::array ORIENTATIONS{"portrait", "landscape"};
constexpr std::array ASSET_TYPES{"html5", "gif", "jpg", "mp4", "png"};
constexpr std::array TIMER_KEYS{"close", "skip", "duration"};

template <class Enum, size_t COUNT>
Enum Read(const std::string& text, const std::array<const char*, COUNT>& texts, Enum fallback) {
    // The match is exact and case-sensitive. For asset types, "jpg" is found at position 2 and
    // becomes AssetType::JPG, while "JPG" or an empty text is not found and gives the fallback.
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? fallback : static_cast<Enum>(found - texts.begin());
}

Platform::JsonTable StageRecord(const XPromoCreative::Stage& stage) {
    Platform::JsonList timers;
    for (const auto& timer : stage.timers) {
        timers.emplace_back(PlainRecord(timer, {{"key", timer.key}, {"value", timer.value}}));
    }
    return PlainRecord(stage, {{"url", stage.url}, {"assetType", stage.assetType}, {"timers", timers}});
}

}  // namespace

AdType GetAdType(const XPromoCreative& creative) {
    return Read(creative.adType, AD_TYPES, AdType::BANNER);
}

Orientation GetOrientation(const XPromoCreative& creative) {
    return Read(creative.orientation, ORIENTATIONS, Orientation::PORTRAIT);
}

AssetType GetAssetType(const XPromoCreative::Stage& stage) {
    return Read(stage.assetType, ASSET_TYPES, AssetType::HTML5);
}

int32_t GetTimerValue(const XPromoCreative::Stage& stage, TimerType type) {
    for (const auto& timer : stage.timers) {
        // The enumerator is the index: TimerType::SKIP is 1 and looks for "skip". The first timer
        // with that key wins if there are several, and at() throws for a value outside the table.
        if (timer.key == TIMER_KEYS.at(static_cast<size_t>(type))) return timer.value;
    }
    return -1;
}

Platform::Json GetHashtable(const XPromoCreative& creative) {
    Platform::JsonList stages;
    for (const auto& stage : creative.stages) stages.emplace_back(StageRecord(stage));
    // The type and orientation go in as the stored texts, so a text that the getters would replace
    // by a fallback stays visible here.
    return AsReadFromWire(PlainRecord(creative, {{"name", creative.name},
                                                 {"adType", creative.adType},
                                                 {"targetGameID", creative.targetGameID},
                                                 {"orientation", creative.orientation},
                                                 {"stages", stages}}));
}

}  // namespace XPromoCreativeExtensions
}  // namespace TQServer::Requests
