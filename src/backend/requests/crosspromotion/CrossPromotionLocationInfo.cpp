/*
 * Maps a promotion place and its rules to the backend's keys, on top of those that documents
 * share.
 */
#include "backend/requests/crosspromotion/CrossPromotionLocationInfo.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void CrossPromotionLocationInfo::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("name", &CrossPromotionLocationInfo::name);
    AddMapping("mute", &CrossPromotionLocationInfo::mute);
    AddMapping("show_ads", &CrossPromotionLocationInfo::showAds);
    AddMapping("daily_reset", &CrossPromotionLocationInfo::dailyReset);
    // Kept as an untyped table. GetParam checks a setting's kind when it is read.
    AddMapping("custom_settings", &CrossPromotionLocationInfo::customSettings);
}

}  // namespace TQServer::Requests
