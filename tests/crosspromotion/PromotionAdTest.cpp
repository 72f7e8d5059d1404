/*
 * Turns short ad descriptions into the backend's promotion catalogue and keeps the manager's
 * events as lines of text for the tests to compare. Offer only changes what the backend serves, so
 * StartAndDownload has to follow before the manager is asked about the ads. ShowStages runs that
 * whole chain for one interstitial and leaves it on screen. Starting also empties the heard events
 * and the log of events, so both hold only what the test caused afterwards.
 */
#include "crosspromotion/PromotionAdTest.h"

#include "core/events/XPromoEvents.h"
#include "platform/storage/Files.h"

namespace Testing {

using Platform::JsonList;
using Platform::JsonTable;

PromotionAdTest::PromotionAdTest() {
    // Only the canvas, as the game has a "SkipButton" and a "CloseButton" of its own.
    Patch("Scenes/MainScene",
          R"({"children": [{"components": {"Canvas": {}, "TarvokCanvas": {"canvas": ".", "overrideCanvas": true}}}]})");
    PatchSettings(fmt::format(R"({{"xPromoSettings": {{"enableXPromo": true, "privacyURL": "{}"}}}})", PRIVACY));
}

void PromotionAdTest::BeforeFirstScene() {
    ServiceTest::BeforeFirstScene();
    auto& events = TQXPromo::Events::XPromoEvents::Get();
    // Works for events with any number of values: each is added after a space, so an event without
    // values leaves just its name and a failure reads "failed" and then its message.
    const auto hear = [this](auto& event, const char* name) {
        event.Add(this, [this, name](const auto&... values) {
            std::string line = name;
            ((line += fmt::format(" {}", values)), ...);
            m_heard.push_back(line);
        });
    };
    hear(events.OnInterstitialAdStartedEvent, "started");
    hear(events.OnInterstitialAdFinishedEvent, "finished");
    hear(events.OnInterstitialAdClickedEvent, "clicked");
    hear(events.OnInterstitialAdShowFailedEvent, "failed");
    hear(events.OnRewardAdStartedEvent, "reward started");
    hear(events.OnRewardAdRewardedEvent, "rewarded");
    hear(events.OnRewardAdSkippedEvent, "reward skipped");
    hear(events.OnRewardAdShowFailedEvent, "reward failed");
}

void PromotionAdTest::Offer(const std::vector<Ad>& ads, double currentLtv) {
    JsonList creatives, ordered, weighted;
    for (const Ad& ad : ads) {
        JsonList stages;
        for (const Stage& stage : ad.stages) {
            JsonList timers;
            // The first element has to spell out std::pair, as the type of the whole list is
            // deduced from it.
            for (const auto& [key, value] :
                 {std::pair{"skip", stage.skip}, {"close", stage.close}, {"duration", stage.duration}}) {
                // A negative time leaves the timer out of the stage altogether, while a zero is
                // sent as a timer of 0.
                if (value >= 0) timers.push_back(JsonTable{{"key", key}, {"value", value}});
            }
            // "a/b.jpg" gives "jpg". Without a dot, rfind returns npos and adding one wraps to 0,
            // so the whole URL becomes the type, and an empty URL gives an empty type.
            stages.push_back(JsonTable{
                {"url", stage.url}, {"asset_type", stage.url.substr(stage.url.rfind('.') + 1)}, {"timers", timers}});
        }
        creatives.push_back(JsonTable{{"object_id", ad.name},
                                      {"object_type", "xpromo_creative"},
                                      {"name", ad.name},
                                      {"ad_type", ad.adType},
                                      {"stages", stages}});
        // The last entry first, as the order is the client's business.
        for (int index = ad.entries; index > 0; --index) {
            (ad.campaignType == "ml" ? ordered : weighted)
                .push_back(JsonTable{{"xpromo_creative_id", ad.name},
                                     {"xpromo_campaign_id", ad.name},
                                     {"campaign_type", ad.campaignType},
                                     {"click_url", STORE},
                                     {"xpromo_campaign_impression_index", index},
                                     {"probability", ad.probability},
                                     {"min_ltv", ad.minLtv},
                                     {"max_bid", ad.bid}});
        }
    }
    // Only "ml" campaigns are in the ordered list; every other type, even a misspelt one, lands in
    // the weighted list.
    const JsonTable campaigns{{"object_id", "campaigns"},
                              {"object_type", "xpromo_struct"},
                              {"current_ltv", currentLtv},
                              {"ordered_campaigns", ordered},
                              {"weighted_campaigns", weighted}};
    Patch("Backend/PromotionAds",
          Platform::WriteJson(JsonTable{{"hits", creatives}, {"helpers", JsonList{campaigns}}}));
}

std::string PromotionAdTest::Serve(const std::string& name, std::string_view bytes) {
    Platform::WriteFileAtomically(AssetFolders().front() / "Content" / name, bytes);
    return name;
}

std::string PromotionAdTest::ShippedContent(const std::string& name) {
    return Platform::ReadFile(SourceFolder() / "assets/Content" / name).value();
}

void PromotionAdTest::StartAndDownload() {
    // Quitting first lets a test call this repeatedly to see what survives a restart.
    if (IsRunning()) Quit();
    StartToMainScene();
    RunFor(3s);
    // Cleared after the wait, not before it, or events from starting up would mix with those of
    // the test.
    m_heard.clear();
    m_events.clear();
}

void PromotionAdTest::ShowStages(std::vector<Stage> stages) {
    Offer({{.name = "ad", .stages = std::move(stages)}});
    StartAndDownload();
    ASSERT_TRUE(Manager().IsInterstitialAdAvailable()) << m_log.Text();
    Manager().ShowInterstitialAd("impression", false, {});
}

TQXPromo::XPromoAds::XPromoManager& PromotionAdTest::Manager() {
    return Engine::State<TQXPromo::XPromoAds::XPromoManager>();
}

std::string PromotionAdTest::Selected(AdType type) {
    const auto ad = Manager().GetSelectedAd(type);
    return ad ? ad->Creative().name : "";
}

bool PromotionAdTest::HasFinished() const {
    // Compares whole lines, so a rewarded ad's "rewarded" does not count as finished.
    return std::ranges::find(m_heard, "finished") != m_heard.end();
}

}  // namespace Testing
