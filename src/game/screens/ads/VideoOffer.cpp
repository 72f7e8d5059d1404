/*
 * Asks the device for a network and the ad layer for a video, and lets at most one pop-up explain
 * a refusal.
 */
#include "game/screens/ads/VideoOffer.h"

#include "core/facade/Tarvok.h"
#include "core/facade/access/AdsAccess.h"
#include "engine/scene/lifetime/AppState.h"
#include "platform/device/Device.h"
#include "services/localisation/LocalisationKeys.h"

namespace Trackmire {

bool CheckVideoAvailable(const std::string& location) {
    const bool reachable = Engine::State<Platform::Device>().IsNetworkReachable();
    const bool hasVideo = TQCore::Vodevudu::Ads()->CanShowRewardAd(location);
    // A missing network is reported first: offline and without a video, the player gets this
    // pop-up and not the no-ad text.
    if (!reachable) {
        Tarvok::ShowPopUpInfo({});
    } else if (!hasVideo) {
        Tarvok::ShowPopUpInfo({}, Tarvok::GetLocalisedText(LocalisationKeys::PopupNoConnection_NoAdToShow));
    }
    return reachable && hasVideo;
}

}  // namespace Trackmire
