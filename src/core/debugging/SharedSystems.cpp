/*
 * Turns a channel number into its name by position in a fixed table.
 */
#include "core/debugging/SharedSystems.h"

#include <array>

namespace SharedSystems {

std::string_view NameOf(Systems system) {
    // clang-format off
    static constexpr std::array NAMES{
        "SERVER", "OS_MESSAGES", "HTTP_REQUEST", "HTTP_RESPONSE", "SERVER_OBJECT", "SERVER_CACHE", "ANALYTICS",
        "UA_ANALYTICS", "AUDIO", "SCREEN_MANAGER", "POPUP_MANAGER", "DRAG_AND_DROP", "QUEST", "UIIMAGE_PICKER",
        "CAMERA_FEED", "CORE", "WEB_IMAGE", "FACEBOOK_HELPER", "MARKET", "ADS", "GDPR", "TEXT_MANAGER",
        "UPGRADES_SERVER", "APPS_FLYER", "DEBUG_UTILS", "MENU_MEDIATOR", "NOTIFICATIONS", "SAVE_DATA", "EVERYPLAY",
        "CROSS_PROMOTION", "GAME_SETTINGS", "MUTATION_HISTORY", "", "XPSYSTEM", "ECONOMY", "THEME_MANAGER",
        "NETWORK_MANAGER", "", "PLAYER", "HAPTICS", "FORCE_AB_TEST", "CLIENT_AB", "ATTRIBUTION", "RATING",
        "ANALYTICS_V2", "GAME_CORE", "XPROMO", "WEB_RESOURCES", "LOADING",
    };
    // clang-format on
    static_assert(NAMES.size() == static_cast<size_t>(Systems::MAX_SYSTEMS));
    // The blank names at 32 and 37 hold their places, so that 33 still finds XPSYSTEM. The
    // assertion compares the count and not the order, so a new name must go at its enum position.
    // A negative number becomes huge in the cast and fails the range test.
    const auto index = static_cast<size_t>(system);
    return index < NAMES.size() ? NAMES[index] : "";
}

}  // namespace SharedSystems
