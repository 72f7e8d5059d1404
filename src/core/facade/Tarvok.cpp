/*
 * Passes the game's calls on to the services that Vodevudu publishes. The access object is looked
 * up anew on each call, so nothing is cached here and a service can be used as soon as it is
 * published. Beyond plain hand-offs, rewarded ads get pop-ups for failures, and two counters are
 * read, raised and written back.
 */
#include "core/facade/Tarvok.h"

#include "core/analytics/events/AdSchemas.h"
#include "core/facade/access/AdsAccess.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/GameSettingsAccess.h"
#include "core/facade/access/HapticsAccess.h"
#include "core/facade/access/LocalisationAccess.h"
#include "core/facade/access/RatingAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/lifetime/TypeName.h"
#include "platform/data/Saturating.h"

using TQAds::Ads::VideoResult;
using TQCore::Vodevudu;

namespace {

// Turns a null access pointer into an exception that names the type. The reference is only
// borrowed: the published shared pointer keeps the object alive.
template <class Access>
Access& Started(Access* access) {
    if (!access) throw std::logic_error(Engine::TypeName(typeid(Access)) + " was used before its service had started");
    return *access;
}

}  // namespace

TQCore::CoreAccess& Tarvok::Core() {
    return Started(Vodevudu::Core());
}

TQCore::AudioAccess& Tarvok::Audio() {
    return Started(Vodevudu::Audio());
}

void Tarvok::EnableBannerAds(bool enabled) {
    Started(Vodevudu::Ads()).SetBannerAdsEnabled(enabled);
}

void Tarvok::ShowRewardAd(const std::string& location, Engine::Action success, Engine::Action fail) {
    // In airplane mode the ad service is not asked at all, so neither its callback nor `success`
    // runs.
    if (IsInAirplaneMode()) {
        ShowPopUpInfo({});
    } else {
        // The result may come after this function has returned, so the lambda owns `success`
        // instead of referring to the parameter. Skipped matches none of the three checks: the
        // player sees no pop-up and gets no reward.
        Started(Vodevudu::Ads()).ShowRewardAd(location, [success = std::move(success)](VideoResult result) {
            if (result == VideoResult::Failed) ShowPopUpInfo({}, GetLocalisedText("PopupNoConnection.NoAdToShow"));
            if (result == VideoResult::FailedNoInternet) ShowPopUpInfo({});
            if (result == VideoResult::Finished && success) success();
        });
    }
    if (fail) fail();
}

void Tarvok::ShowInterstitialAd(const std::string& location, Engine::Action finished) {
    Started(Vodevudu::Ads()).ShowInterstitialAd(location, std::move(finished));
}

void Tarvok::IncreaseRewardAdOfferedCount() {
    // The event is never null: if none is open, a new one is held from now on. Later calls find
    // the same event until it is closed, so three offers in between raise its count by three.
    const auto event = Started(Vodevudu::Analytics()).GetOrJoinEvent<TQAnalytics::Analytics::RewardAdOfferedSchema>();
    event->SetOfferedCount(event->OfferedCount() + 1);
}

std::shared_ptr<TQGameSettings::GameSettings::GameSettings> Tarvok::GetGameSettings() {
    return Started(Vodevudu::GameSettings()).GetGameSettings();
}

void Tarvok::TriggerHaptics(TQHaptics::Haptics::HapticType type) {
    Started(Vodevudu::Haptics()).Trigger(type);
}

void Tarvok::RecordNewPlay() {
    Core().GetUseStats()->RecordANewPlay();
}

void Tarvok::ShowRateUs() {
    Started(Vodevudu::Rating()).TryShowRatingPopUp();
}

std::string Tarvok::GetLocalisedText(Key key) {
    return Started(Vodevudu::Localisation()).GetLocalisedString(key);
}

int Tarvok::IncrementAndSetInt(Key key, Key subKey, int increment) {
    // The sum stops at the limits of int instead of overflowing: 2147483647 plus 1 stays
    // 2147483647. A missing value counts as 0, so the first call with the default increment stores
    // and returns 1.
    const int sum = Platform::SaturatingAdd(GetInt(key, 0, subKey), increment);
    SetInt(key, sum, subKey);
    return sum;
}
