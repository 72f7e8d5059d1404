/*
 * Checks the rules for three kinds of ad widget and makes the widgets from the delegate's
 * templates. Initialise must run first, because it stores the manager that Find asks for locations
 * by name. Showing a pop-up or a banner does not check whether its location allows it, so a caller
 * asks the matching CanShow operation beforehand. The time of the last pop-up is kept in the saved
 * data, where the cool-down reads it.
 */
#include "crosspromotion/widgets/CrossPromotionDisplay.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "crosspromotion/locations/CrossPromotionManager.h"
#include "crosspromotion/locations/CrossPromotionTypes.h"
#include "crosspromotion/widgets/CrossPromotionAmbient.h"
#include "crosspromotion/widgets/CrossPromotionBanner.h"
#include "crosspromotion/widgets/CrossPromotionInterstitialPopup.h"
#include "engine/ui/Canvas.h"
#include "platform/device/Device.h"

namespace TQCrossPromotion::CrossPromotion {
namespace {

using TQCore::Vodevudu;
using TQCore::Utils::TimeUtils::GetEpochTimeSeconds;

// Holds seconds since the epoch, written when a pop-up opens and read by
// IsCrossPromotionCoolingDown.
constexpr auto SHOWN_TIMESTAMP = TQCore::SaveData::BucketCrossPromotion::INTERSTITIAL_SHOWN_TIMESTAMP;

bool IsOnline() {
    return Engine::State<Platform::Device>().IsNetworkReachable();
}

}  // namespace

void CrossPromotionDisplay::Initialise(IDelegate* del, std::shared_ptr<CrossPromotionManager> crossPromotionManager) {
    m_delegate = del;
    m_crossPromotionManager = std::move(crossPromotionManager);
    // Calls the given getter on the delegate. Both a null delegate and an empty answer lead to the
    // usual name, so a delegate need name a location just where it differs.
    const auto nameOr = [del](std::string (IDelegate::*ask)() const, const char* usual) {
        const std::string name = del ? (del->*ask)() : "";
        return name.empty() ? usual : name;
    };
    using namespace CrossPromotionTypes;
    m_crossPromotionInterstitialLocation = nameOr(&IDelegate::GetCrossPromotionInterstitialLocation, INTERSTITIAL);
    m_crossPromotionBootInterstitialLocation =
        nameOr(&IDelegate::GetCrossPromotionBootInterstitialLocation, BOOT_INTERS);
    m_crossPromotionBannerLocation = nameOr(&IDelegate::GetCrossPromotionBannerLocation, BANNER);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(Engine::SceneObject& container) {
    if (!m_delegate || !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT))
        return false;
    const Engine::Template prefab = m_delegate->GetPrefabCrossPromotionAmbient();
    return prefab && TryShowCrossPromotionAmbient(prefab.InstantiateAs<UI::CrossPromotionAmbient>(&container));
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& widget) {
    if (!m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT)) return false;
    widget.Init(Find(CrossPromotionTypes::AMBIENT), {});
    return true;
}

bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Engine::Action onFinish) {
    // The exchange stands last, so that a missing template or a lost network does not use up the
    // single attempt. A refusal by the boot location on the next lines does use it up.
    if (!HasPopUp() || !IsOnline() || std::exchange(m_bootCrossPromoInterstititalRequested, true)) return false;
    CrossPromotionLocation* boot = Find(m_crossPromotionBootInterstitialLocation);
    return boot && boot->CanShow_BootsBetween() && ShowCrossPromotionInterstitial(std::move(onFinish));
}

bool CrossPromotionDisplay::ShowCrossPromotionInterstitial(Engine::Action onFinish) {
    CrossPromotionLocation* location = Find(m_crossPromotionInterstitialLocation);
    if (!HasPopUp() || !location) return false;
    auto* popUp = TQCore::UI::PopUpBase::ShowPopup<UI::CrossPromotionInterstitialPopup>(
        m_delegate->GetPrefabCrossPromotionInterstitial(), std::move(onFinish));
    // Without a pop-up the time is not saved, so a failed attempt starts no cool-down.
    if (!popUp) return false;
    // Gives the pop-up its location before its first frame, when it looks for videos to play.
    popUp->Init(*location);
    Vodevudu::Core()->SetLong(SHOWN_TIMESTAMP, GetEpochTimeSeconds());
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    CrossPromotionLocation* location = Find(m_crossPromotionInterstitialLocation);
    // CanShow_AdsBetween is asked last because passing it resets the count. A lost network or a
    // refusal by CanShow thus leaves the count as it was.
    return IsOnline() && location && location->CanShow() && location->CanShow_AdsBetween();
}

void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (CrossPromotionLocation* location = Find(m_crossPromotionInterstitialLocation))
        location->IncreaseAdsBetweenCounter();
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() const {
    const CrossPromotionLocation* location = Find(m_crossPromotionInterstitialLocation);
    // If nothing was saved, the default of 0 makes this the whole time since the epoch. If the
    // clock was set back, it is negative and counts as still cooling down.
    const int64_t sinceShown = GetEpochTimeSeconds() - Vodevudu::Core()->GetLong(SHOWN_TIMESTAMP, 0);
    // The parameter is in milliseconds. With 30000 the limit is 30: after 30 seconds the cool-down
    // still holds, and after 31 it is over.
    return location && sinceShown <= location->GetIntParam(CrossPromotionLocation::EXTRAPARAM_COOLDOWN) / 1000;
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    CrossPromotionLocation* location = Find(m_crossPromotionBannerLocation);
    // Returns before the counter is touched, so being offline brings the next banner no closer.
    if (!IsOnline() || !location) return false;
    if (location->CanShow() && location->CanShow_AdsBetween()) return true;
    location->IncreaseAdsBetweenCounter();
    return false;
}

void CrossPromotionDisplay::ShowCrossPromotionBanner(Engine::Action playedCallback, Engine::Action failCallback) {
    // The old banner goes even if no canvas or template is found for a new one.
    BannerDestroy();
    Engine::Canvas* canvas = Vodevudu::Core()->GetCanvas();
    const Engine::Template prefab = m_delegate ? m_delegate->GetPrefabCrossPromotionBanner() : Engine::Template();
    if (!canvas || !prefab) return;
    m_crossPromotionBanner = prefab.Instantiate(&canvas->Object()).GetComponent<UI::CrossPromotionBanner>();
    if (!m_crossPromotionBanner) return;
    // Must come before the banner's first frame, when it starts to play.
    m_crossPromotionBanner->Init(Find(m_crossPromotionBannerLocation), std::move(playedCallback),
                                 std::move(failCallback));
}

void CrossPromotionDisplay::BannerDestroy() {
    // Empties the handle before destroying, so a repeated call does nothing.
    if (const auto banner = std::exchange(m_crossPromotionBanner, nullptr)) banner->Object().Destroy();
}

// Callers check the result for null and take that as a refusal.
CrossPromotionLocation* CrossPromotionDisplay::Find(std::string_view name) const {
    return m_crossPromotionManager->GetLocationSettings(name);
}

}  // namespace TQCrossPromotion::CrossPromotion
