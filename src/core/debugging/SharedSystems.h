#pragma once

#include <string_view>

namespace SharedSystems {

/// The log channels, one for each area of the framework. Their numbers are stored, and 32 and 37 are unused.
enum class Systems {
    SERVER,
    OS_MESSAGES,
    HTTP_REQUEST,
    HTTP_RESPONSE,
    SERVER_OBJECT,
    SERVER_CACHE,
    ANALYTICS,
    UA_ANALYTICS,
    AUDIO,
    SCREEN_MANAGER,
    POPUP_MANAGER,
    DRAG_AND_DROP,
    QUEST,
    UIIMAGE_PICKER,
    CAMERA_FEED,
    CORE,
    WEB_IMAGE,
    FACEBOOK_HELPER,
    MARKET,
    ADS,
    GDPR,
    TEXT_MANAGER,
    UPGRADES_SERVER,
    APPS_FLYER,
    DEBUG_UTILS,
    MENU_MEDIATOR,
    NOTIFICATIONS,
    SAVE_DATA,
    EVERYPLAY,
    CROSS_PROMOTION,
    GAME_SETTINGS,
    MUTATION_HISTORY,
    XPSYSTEM = 33,
    ECONOMY,
    THEME_MANAGER,
    NETWORK_MANAGER,
    PLAYER = 38,
    HAPTICS,
    FORCE_AB_TEST,
    CLIENT_AB,
    ATTRIBUTION,
    RATING,
    ANALYTICS_V2,
    GAME_CORE,
    XPROMO,
    WEB_RESOURCES,
    LOADING,
    MAX_SYSTEMS,
};

/// Empty for a number that is no channel.
std::string_view NameOf(Systems system);

}  // namespace SharedSystems
