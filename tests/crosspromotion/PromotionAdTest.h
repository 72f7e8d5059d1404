#pragma once

#include "crosspromotion/ads/XPromoManager.h"
#include "services/ServiceTest.h"

namespace Testing {

/// The whole app with promotion ads on, and a catalogue that the test writes before it starts.
class PromotionAdTest : public ServiceTest {
protected:
    using AdType = TQXPromo::XPromoAds::AdType;
    using Names = std::vector<std::string>;

    static constexpr auto STORE = "https://store.example/game";
    static constexpr auto PRIVACY = "https://store.example/privacy";
    static constexpr auto POSTER = "promotions/wobblecairn-poster.jpg";
    static constexpr auto TRAILER = "promotions/wobblecairn-trailer.mp4";

    /// Times are milliseconds. The asset type is the file's ending.
    struct Stage {
        std::string url = POSTER;
        int skip = -1;
        int close = -1;
        int duration = -1;
    };

    /// A campaign of its own creative. All three have the ad's name as their id.
    struct Ad {
        std::string name;
        std::string campaignType = "ml";
        double bid = 1;
        double probability = 0;
        double minLtv = 0;
        int entries = 1;
        std::string adType = "int";
        std::vector<Stage> stages = {{.duration = 1000}};
    };

    PromotionAdTest();
    void BeforeFirstScene() override;

    void Offer(const std::vector<Ad>& ads, double currentLtv = 0);
    /// Puts a file on the content server, and returns its name.
    std::string Serve(const std::string& name, std::string_view bytes);
    static std::string ShippedContent(const std::string& name);
    /// Starts afresh, and lets the query and the downloads finish.
    void StartAndDownload();
    /// Shows one interstitial of these stages.
    void ShowStages(std::vector<Stage> stages);

    static TQXPromo::XPromoAds::XPromoManager& Manager();
    /// Empty when none is.
    static std::string Selected(AdType type = AdType::INTERSTITIAL);
    bool HasFinished() const;

    /// The manager's events so far.
    Names m_heard;
};

}  // namespace Testing
