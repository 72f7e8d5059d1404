#pragma once

#include "core/facade/Vodevudu.h"
#include "crosspromotion/locations/CrossPromotionManager.h"
#include "crosspromotion/widgets/CrossPromotionDisplay.h"
#include "support/AppTest.h"

namespace TQCrossPromotion::CrossPromotion {

/// The whole app, with a catalogue of promotions that the test writes.
class LocationTest : public Testing::AppTest {
protected:
    /// Members of an ad.
    static constexpr auto VIDEO =
        R"("video_url": "https://live.trackmire.invalid:743/content/promotions/mothlamp-trailer.mp4")";
    static constexpr auto IMAGE = R"("backup_image_url": "promotions/wobblecairn-poster.jpg")";

    /// `settings` and `members` are the insides of JSON tables. Like the next, it changes what the backend serves.
    void AddLocation(const std::string& name, std::string_view settings = "",
                     std::string_view members = R"("mute": true)") {
        m_locations.Set(name,
                        fmt::format(R"({{"object_id": "{0}", "object_type": "cross_promotion_location", "name": "{0}",
                                              "show_ads": true, "custom_settings": {{{1}}}, {2}}})",
                                    name, settings, members));
        Publish();
    }

    /// Its link is "https://store.example/" and its name.
    void AddAd(std::string_view location, std::string_view name, std::vector<std::string_view> members = {IMAGE}) {
        m_ads.push_back(
            fmt::format(R"({{"object_id": "{0}_{1}", "object_type": "cross_promotion_ad", "location_id": "{0}",
                                        "name": "{1}", "actioned_url": "https://store.example/{1}", {2}}})",
                        location, name, fmt::join(members, ",")));
        Publish();
    }

    void Publish() {
        std::vector<std::string> locations;
        for (const auto& [name, location] : m_locations) locations.push_back(location);
        Patch("Backend/CrossPromotion",
              fmt::format(R"({{"hits": [{}], "helpers": [{}]}})", fmt::join(m_ads, ","), fmt::join(locations, ",")));
    }

    /// Starts the app, again if need be, and waits for the backend's answer and the first videos.
    void Boot() {
        Restart();
        RunFor(3s);
    }

    static CrossPromotionDisplay& Display() {
        return dynamic_cast<CrossPromotionDisplay&>(*TQCore::Vodevudu::CrossPromotion());
    }
    static CrossPromotionLocation* At(std::string_view name) { return Display().Manager().GetLocationSettings(name); }

    std::vector<std::string> m_ads;
    Platform::OrderedMap<std::string, std::string> m_locations;
};

}  // namespace TQCrossPromotion::CrossPromotion
