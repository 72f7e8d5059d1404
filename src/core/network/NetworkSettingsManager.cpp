/*
 * Decides whether play may start without a network, and shows a pop-up when it may not.
 * CheckCanPlay weighs reachability, the remote rules and the player's usage counts; the pop-up
 * then polls the connection and closes itself.
 */
#include "core/network/NetworkSettingsManager.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/CoreSettings.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "platform/device/Device.h"

namespace TQCore::UI {

/// Stays until the device is online.
class PopUpForceConnection final : public PopUpBase {
    static constexpr float CHECK_TIME = 1;

    bool AllowHardBackButtonPress() const override { return false; }

    void Update() override {
        // The timer starts at 0, so the first update checks at once and later checks come
        // CHECK_TIME apart.
        m_timer -= Engine::Time::DeltaTime();
        if (m_timer > 0) return;
        m_timer = CHECK_TIME;
        if (!Vodevudu::Core()->IsAirplaneMode()) Close();
    }

    float m_timer = 0;
};

REGISTER_COMPONENT(PopUpForceConnection);

}  // namespace TQCore::UI

namespace TQCore::Network {

// True whenever no network is reachable, whatever the cause.
bool NetworkSettings::IsAirplaneMode() const {
    return !Engine::State<Platform::Device>().IsNetworkReachable();
}

bool NetworkSettingsManager::CheckCanPlay(Engine::Action closeCallback) {
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp()) return true;
    const auto rules = CoreSettings::Current().forceConnection;
    if (!rules) return true;
    const Stats::UseStatsManager& stats = *Vodevudu::Core()->GetUseStats();
    // All three thresholds must be reached before play is refused: with showAfterXBoots at 3, a
    // second boot still plays.
    if (stats.GetTotalNumberOfPlays() < rules->showAfterXGames || stats.GetNumberOfBoots() < rules->showAfterXBoots ||
        stats.GetNumberOfSessions() < rules->showAfterXSessions) {
        return true;
    }
    UI::PopUpBase::ShowPopup<UI::PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}

}  // namespace TQCore::Network
