#pragma once

#include <optional>

#include "ads/PromotionAds.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/systems/AdSystemBase.h"

namespace TQAds::Ads {

/// What interstitials and rewarded videos have in common: the contest between a promotion and the provider's ad.
class AdSystemFullScreen : public AdSystemBase {
protected:
    /// A format's names, and the operations that are its own.
    struct Format {
        const char* systemName;
        const char* nameInRejections;
        const char* nameInNoFills;
        const char* xPromoIdPrefix;
        decltype(&PromotionAds::IsRewardAdAvailable) isXPromoAvailable;
        decltype(&PromotionAds::CanDisplayRewardAd) doesXPromoOutbid;
        decltype(&PromotionAds::IsRewardNoFillAllowed) mayXPromoFillIn;
        decltype(&PromotionAds::ShowRewardAd) showXPromo;
        decltype(&PromotionAds::GetDisplayingRewardAdId) displayingXPromoId;
        decltype(&AdsProviderBase::ShowRewardedVideo) showProviderAd;
        decltype(&AdsProviderBase::PendingRVImpressionData) pendingImpression;
    };

    explicit AdSystemFullScreen(const Format& format) : AdSystemBase(format.systemName), m_format(format) {}

    virtual bool IsProviderAdReady(const std::string& location) const = 0;
    /// The stack count of a "shown" event.
    virtual int GetWaterfallIndex() const { return 0; }

    bool IsXPromoAdAvailable() const;
    /// Shows a promotion that outbids the provider's ad, or that ad, or a promotion in its place. When there is none of
    /// these it reports the lack and returns false.
    bool TryShowAnyAd();
    void ShowProviderAd(const Engine::Action& showCalled);
    void ReportRejection(const std::string& cause) const;
    std::string CurrentLocation() const { return m_currentAdLocation.value_or(""); }

    std::optional<std::string> m_currentAdLocation;

private:
    bool TryShowXPromoAd(bool noFill);
    bool TryShowProviderAd();
    Engine::Action ShownReport(Source source);
    ImpressionRecord PendingImpression() const;
    void SetAdUniqueIDToSchema(Source source, AdSchema& schema) const override;

    Format m_format;
    /// Of the provider's ad that was last handed over. What is pending may change while that ad is on screen.
    ImpressionRecord m_shownImpression;
};

}  // namespace TQAds::Ads
