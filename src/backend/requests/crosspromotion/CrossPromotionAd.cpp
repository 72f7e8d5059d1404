/*
 * Maps a promotion's fields to the backend's keys, on top of those that documents share.
 */
#include "backend/requests/crosspromotion/CrossPromotionAd.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void CrossPromotionAd::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("location_id", &CrossPromotionAd::locationId);
    AddMapping("name", &CrossPromotionAd::name);
    AddMapping("ad_index", &CrossPromotionAd::adIndex);
    AddMapping("video_url", &CrossPromotionAd::videoUrl);
    AddMapping("loop_count", &CrossPromotionAd::loopCount);
    AddMapping("status", &CrossPromotionAd::status);
    // The key differs from the member's name and must stay as the backend spells it.
    AddMapping("actioned_url", &CrossPromotionAd::actionUrl);
    AddMapping("backup_image_url", &CrossPromotionAd::backupImageUrl);
    // The unit appears only in the key: the value is kept in milliseconds, so 5000 means five
    // seconds.
    AddMapping("timer_ms", &CrossPromotionAd::timer);
}

}  // namespace TQServer::Requests
