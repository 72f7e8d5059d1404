#pragma once

#include <map>
#include <optional>

#include "ads/sdk/MediationSdk.h"
#include "engine/Engine.h"

namespace TQAds::Mediation {

/// Stands in for the mediation service, with sample ads of its own and no network.
class SampleMediationSdk final : public MediationSdk, public Engine::Tracked {
public:
    /// How an ad unit behaves. Delays are seconds of real time, and none is shorter than a frame.
    struct Script {
        bool fill = true;
        double revenue = 0.01;
        float loadDelay = 0.2f;
        float showDelay = 0;
        /// A show fails with this code.
        std::optional<int> showError;
        /// From the ad's appearance.
        float revenueDelay = 0;
        /// From the close of a watched video. Without it the reward comes just before the close.
        std::optional<float> rewardDelay;
    };

    Script& ScriptOf(const std::string& unit) { return m_units[unit].script; }
    void SetInitialisationDelay(float seconds) { m_initialisationDelay = seconds; }
    std::optional<bool> HasUserConsent() const { return m_hasUserConsent; }

    void SetSdkKey(const std::string& /*key*/) override {}
    void Initialise() override;
    void SetHasUserConsent(bool consented) override { m_hasUserConsent = consented; }
    std::string CountryCode() const override { return m_countryCode; }

    bool IsReady(const std::string& unit) const override;
    void Load(FullScreenFormat format, const std::string& unit) override;
    void Show(FullScreenFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerAnchor anchor) override { UpdateBannerAnchor(unit, anchor); }
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void UpdateBannerAnchor(const std::string& unit, BannerAnchor anchor) override;
    void SetBannerBackgroundColor(const std::string& unit, Engine::Color color) override;

private:
    enum class Phase { Empty, Loading, Ready, Showing };

    struct Unit {
        Script script;
        Phase phase = Phase::Empty;
        AdInfo ad;
        Engine::RoutineHandle load;

        BannerAnchor anchor = BannerAnchor::BottomCentre;
        Engine::Color background;
        Engine::Handle<Engine::SceneObject> strip;
    };

    Engine::RoutineHandle Later(float delay, Engine::Action action);
    /// `loaded` runs before the callbacks hear of the ad.
    void StartLoad(MediationEvents::Callbacks& callbacks, const std::string& unit, const char* adFormat,
                   Engine::Action loaded = {});
    void PayRevenue(MediationEvents::Callbacks& callbacks, const AdInfo& ad);

    void Display(FullScreenFormat format, const AdInfo& ad);
    void OnCardClosed(FullScreenFormat format, const AdInfo& ad, bool watched);

    void DisplayBanner(Unit& unit);
    static void ArrangeBanner(const Unit& unit);

    std::map<std::string, Unit> m_units;
    float m_initialisationDelay = 0;
    std::optional<bool> m_hasUserConsent;
    std::string m_countryCode;
};

}  // namespace TQAds::Mediation
