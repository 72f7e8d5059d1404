#pragma once

#include "services/attribution/AppsFlyerEventsManager.h"
#include "services/attribution/ProviderBase.h"

namespace TQAttribution::Attribution {

/// Runs the attribution SDK on a young install, unless the player has refused consent. A player who has yet to answer
/// is attributed; once stopped, the SDK stays so for the run.
class AppsFlyerProvider final : public ProviderBase, public Engine::Tracked {
public:
    static constexpr int DISABLE_AFTER_HOURS_DEFAULT = 2500;
    static constexpr int64_t HOURS_TO_MILLIS_COEFF = 3'600'000;

    void Initialise() override;
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;

private:
    /// Also marks a new install as one that is attributed.
    static bool ShouldInitialise();
    static void SetCustomerUserID();
    void ListenToSdk();
    void CheckGDPRState(bool canTrack);
    void StartAppsFlyer();
    void CheckUserDeclined() const;
    void OnAppsFlyerStarted();

    std::optional<AppsFlyerEventsManager> m_eventsManager;
    bool m_userDeclined = false;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
};

}  // namespace TQAttribution::Attribution
