/*
 * Steps through a location's ads and decides when it may show one, keeping its progress in saved
 * data under the location's name. Init settles the saved index against the present ads before it
 * asks the cache for a video. From then on the index and the current ad move separately: BumpIndex
 * changes and saves the index, and UpdateAd makes the ad there current. Readers such as
 * GetVideoPath therefore go on describing the ad on screen after the index has moved. The boot and
 * ad checks write their counters as they answer, so asking them is not free of effect.
 */
#include "crosspromotion/locations/CrossPromotionLocation.h"

#include <ctime>

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "crosspromotion/locations/CrossPromotionCache.h"
#include "engine/scene/loop/Time.h"
#include "platform/config/Configuration.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using Keys = TQCore::SaveData::BucketCrossPromotion;
using TQServer::Requests::CrossPromotionLocationExtension::GetParam;

constexpr int NO_DAY = -1;

TQCore::CoreAccess& Saved() {
    return *TQCore::Vodevudu::Core();
}

// Counts from 1, so 1 February gives 32 and no real day can equal NO_DAY.
int LocalDayOfYear() {
    const std::time_t now = TQCore::Utils::TimeUtils::GetEpochTimeSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

// Covers the ads' contents and their order, so a reordered list also gives a new fingerprint.
std::string Fingerprint(const std::vector<CrossPromotionLocation::Ad>& ads) {
    Platform::JsonList list;
    for (const auto& ad : ads) list.emplace_back(ad->GenerateHashTable());
    return TQCore::Utils::Encryption::CalculateMD5Hash(Platform::WriteJson(list));
}

}  // namespace

CrossPromotionLocation::CrossPromotionLocation(std::string name, Info locationInfo, std::vector<Ad> ads,
                                               CrossPromotionCache& cache)
    : m_name(std::move(name)), m_locationInfo(std::move(locationInfo)), m_ads(std::move(ads)), m_cache(cache) {}

void CrossPromotionLocation::Init() {
    // The saved index may lie past the end of a list that has since become shorter, so it is
    // wrapped before use.
    SetIndex(TryWrapIndexInLimits(Saved().GetInt(Keys::LOCATION_INDEX, 0, m_name)));
    CheckExpiracy();
    if (!IsIndexInLimits()) return;
    // A location that already has a current ad keeps it, so a new answer does not swap the ad
    // under a widget that is playing it.
    if (!m_currentAd) UpdateAd();
    m_cache.CacheVideo(m_currentAd->videoUrl);
}

int CrossPromotionLocation::GetIntParam(std::string_view key) const {
    return GetParam(*m_locationInfo, key, 0);
}

bool CrossPromotionLocation::GetBoolParam(std::string_view key) const {
    return GetParam(*m_locationInfo, key, false);
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    // The cast comes before the division and keeps the fraction: 1500 gives 1.5.
    return static_cast<float>(GetIntParam(EXTRAPARAM_DELAYBEFORECLOSE)) / 1000;
}

int CrossPromotionLocation::BumpIndex() {
    SetIndex(TryWrapIndexInLimits(m_index + 1));
    return m_index;
}

void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits()) m_currentAd = m_ads[static_cast<size_t>(m_index)];
}

void CrossPromotionLocation::CacheNext() {
    // With three ads and index 2, a looping list gives 0 and fetches the first ad again, while any
    // other gives 3 and fetches nothing.
    const auto next = static_cast<size_t>(TryWrapIndexInLimits(m_index + 1));
    if (next < m_ads.size()) m_cache.CacheVideo(m_ads[next]->videoUrl);
}

std::optional<std::filesystem::path> CrossPromotionLocation::GetVideoPath() const {
    return m_cache.GetCachedVideo(m_currentAd->videoUrl);
}

std::optional<std::string> CrossPromotionLocation::GetImage() const {
    if (m_currentAd->backupImageUrl.empty()) return std::nullopt;
    return Engine::State<Platform::Configuration>().contentBaseUrl + m_currentAd->backupImageUrl;
}

void CrossPromotionLocation::SetIndex(int index) {
    m_index = index;
    Saved().SetInt(Keys::LOCATION_INDEX, m_index, m_name);
}

int CrossPromotionLocation::TryWrapIndexInLimits(int index) const {
    // Only an index at or past the end is wrapped. An empty looping list gives 0, which
    // IsIndexInLimits still rejects.
    return index >= AdsCount() && GetBoolParam(EXTRAPARAM_LOOPLIST) ? 0 : index;
}

void CrossPromotionLocation::CheckExpiracy() {
    const std::string fingerprint = Fingerprint(m_ads);
    // IsNewDay saves the day as it answers, and it runs only when the fingerprint matches and
    // daily reset is on.
    if (fingerprint != Saved().GetString(Keys::LOCATION_HASH, "", m_name) ||
        (m_locationInfo->dailyReset && IsNewDay())) {
        Saved().SetString(Keys::LOCATION_HASH, fingerprint, m_name);
        SetIndex(0);
    }
}

bool CrossPromotionLocation::IsNewDay() {
    const int today = LocalDayOfYear();
    const int lastDay = Saved().GetInt(Keys::LOCATION_DAY, NO_DAY, m_name);
    if (lastDay == today) return false;
    Saved().SetInt(Keys::LOCATION_DAY, today, m_name);
    // The first day on record is saved but is not a new day, since there is no earlier one to
    // compare it with.
    return lastDay != NO_DAY;
}

bool CrossPromotionLocation::CanShow_BootsBetween() {
    if (!m_canShowCrossPromotionBootsBetween) m_canShowCrossPromotionBootsBetween = CountBoot();
    return *m_canShowCrossPromotionBootsBetween;
}

bool CrossPromotionLocation::CountBoot() {
    const int boots = Saved().GetInt(Keys::INTERSTITIAL_BOOT_COUNTER, 0, m_name);
    const bool shownBefore = Saved().GetBool(Keys::INTERSTITIAL_BOOT_FIRST, false, m_name);
    // The counter holds the runs since the last one that was due. With bootsBetween at 2, runs
    // that find 0 and 1 are refused, and the run that finds 2 passes and sets it back to 0.
    const bool due = boots >= GetIntParam(shownBefore ? EXTRAPARAM_BOOTSBETWEEN : EXTRAPARAM_BOOTSBEFOREFIRST);
    if (due && !shownBefore) Saved().SetBool(Keys::INTERSTITIAL_BOOT_FIRST, true, m_name);
    Saved().SetInt(Keys::INTERSTITIAL_BOOT_COUNTER, due ? 0 : boots + 1, m_name);
    return due;
}

bool CrossPromotionLocation::CanShow_AdsBetween() {
    const int ads = Saved().GetInt(Keys::BANNER_COUNTER, 0, m_name);
    if (Saved().GetBool(Keys::BANNER_FIRST, false, m_name)) {
        if (ads < GetIntParam(EXTRAPARAM_ADSBETWEEN)) return false;
        // The session count lives in memory and passing does not reset it, so this minimum is met
        // once per run. It does not apply to the first show.
        if (m_adsThisSession < GetIntParam(EXTRAPARAM_MINIMUNADSBEFOREPERSESSION)) return false;
    } else {
        if (ads < GetIntParam(EXTRAPARAM_ADSBEFOREFIRST)) return false;
        Saved().SetBool(Keys::BANNER_FIRST, true, m_name);
    }
    Saved().SetInt(Keys::BANNER_COUNTER, 0, m_name);
    return true;
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    // The clock is in seconds and the setting in milliseconds: 30000 passes once more than 30
    // seconds have gone by.
    return Engine::Time::RealTime() * 1000 > GetIntParam(EXTRAPARAM_TIMEBEFORE);
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Saved().SetInt(Keys::BANNER_COUNTER, Saved().GetInt(Keys::BANNER_COUNTER, 0, m_name) + 1, m_name);
    IncreaseAdsThisSession();
}

}  // namespace TQCrossPromotion::CrossPromotion
