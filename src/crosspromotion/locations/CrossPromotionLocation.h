#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/requests/crosspromotion/CrossPromotionAd.h"
#include "backend/requests/crosspromotion/CrossPromotionLocationInfo.h"
#include "engine/scene/lifetime/Handle.h"

namespace TQCrossPromotion::CrossPromotion {

class CrossPromotionCache;

/// One place where promotions appear: its ads, its saved position in their rotation, and its pacing rules.
class CrossPromotionLocation final : public Engine::Tracked {
public:
    using Ad = std::shared_ptr<TQServer::Requests::CrossPromotionAd>;
    using Info = std::shared_ptr<const TQServer::Requests::CrossPromotionLocationInfo>;

    /// The custom settings. Times are milliseconds, and what is missing is 0 or false.
    static constexpr auto EXTRAPARAM_BOOTSBETWEEN = "bootsBetween";
    static constexpr auto EXTRAPARAM_BOOTSBEFOREFIRST = "bootsBeforeFirst";
    static constexpr auto EXTRAPARAM_ADSBETWEEN = "adsBetween";
    static constexpr auto EXTRAPARAM_TIMEBEFORE = "timeBefore";
    static constexpr auto EXTRAPARAM_ADSBEFOREFIRST = "adsBeforeFirst";
    static constexpr auto EXTRAPARAM_COOLDOWN = "coolDown";
    static constexpr auto EXTRAPARAM_MINIMUNADSBEFOREPERSESSION = "minimumAdsBeforePerSession";
    static constexpr auto EXTRAPARAM_DELAYBEFORECLOSE = "delayBeforeClose";
    static constexpr auto EXTRAPARAM_LOOPLIST = "loopList";

    /// The cache must outlive the location.
    CrossPromotionLocation(std::string name, Info locationInfo, std::vector<Ad> ads, CrossPromotionCache& cache);

    /// Takes up the saved rotation, or restarts it when the ads or the day have changed, and fetches the first video.
    void Init();
    void AddAd(Ad ad) { m_ads.push_back(std::move(ad)); }
    void ClearAds() { m_ads.clear(); }

    const std::string& Name() const { return m_name; }
    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    bool ShowAds() const { return m_locationInfo->showAds; }
    bool Muted() const { return m_locationInfo->mute; }
    int GetIntParam(std::string_view key) const;
    bool GetBoolParam(std::string_view key) const;
    /// In seconds.
    float GetDelayBeforeClose() const;

    /// Unless the list loops, the index runs past the last ad and the location shows no more.
    int Index() const { return m_index; }
    bool IsIndexInLimits() const { return m_index >= 0 && m_index < AdsCount(); }
    bool CanShow() const { return ShowAds() && IsIndexInLimits(); }
    /// Moves on, but leaves the current ad as it is until `UpdateAd`.
    int BumpIndex();
    void UpdateAd();
    /// Fetches the video of the ad after the index.
    void CacheNext();

    /// Null until the location has had an ad to show. The readers below need one.
    const Ad& GetAd() const { return m_currentAd; }
    bool IsEmptyAd() const { return m_currentAd->status == "empty"; }
    int GetLoopCount() const { return m_currentAd->loopCount; }
    int64_t GetTimer() const { return m_currentAd->timer; }
    const std::string& GetActionUrl() const { return m_currentAd->actionUrl; }
    /// None until the video has been downloaded.
    std::optional<std::filesystem::path> GetVideoPath() const;
    /// The backup image's URL.
    std::optional<std::string> GetImage() const;

    /// Counts this run the first time it is asked, and then repeats its answer.
    bool CanShow_BootsBetween();
    /// Passing starts the count of ads anew.
    bool CanShow_AdsBetween();
    bool CanShow_TimeBefore() const;
    void IncreaseAdsBetweenCounter();
    void IncreaseAdsThisSession() { ++m_adsThisSession; }
    int GetAdsThisSession() const { return m_adsThisSession; }

private:
    void SetIndex(int index);
    int TryWrapIndexInLimits(int index) const;
    void CheckExpiracy();
    bool IsNewDay();
    bool CountBoot();

    std::string m_name;
    Info m_locationInfo;
    std::vector<Ad> m_ads;
    CrossPromotionCache& m_cache;
    Ad m_currentAd;
    int m_index = 0;
    std::optional<bool> m_canShowCrossPromotionBootsBetween;
    int m_adsThisSession = 0;
};

}  // namespace TQCrossPromotion::CrossPromotion
