#pragma once

#include "backend/requests/consent/GDPRServer.h"
#include "core/facade/access/GDPRAccess.h"
#include "engine/Engine.h"

namespace TQCore::Utils {
class DeviceSettingsManager;
}

namespace TQServer::Requests {
class Player;
}

namespace TQGDPR::GDPR {

struct GDPRData;

/// Decides whether the player may be tracked: always outside the consent countries, and within them when both the
/// device and the player allow it. It asks the player when that is due, and keeps the backend's record in line.
class GDPRManager final : public TQCore::GDPRAccess, public Engine::Tracked {
public:
    /// The consent id of the device's tracking state, as saves and the backend spell it.
    static constexpr auto DEVICE_CONSENT = "device_constent";

    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<const GDPRData> GetGDPRData() const = 0;
        virtual Engine::Template GetGDPRPopUpPrefab() const = 0;
    };

    /// Without a delegate the player is never asked.
    void Initialise(IDelegate* myDelegate, TQCore::Utils::DeviceSettingsManager& deviceSettingManager);
    void DoOnApplicationPause(bool pause);

    bool HasGivenConsent() const override;
    bool HasAnsweredGDPR() const override;
    bool DoesGDPRApply() const override { return m_euCountry; }
    void SetConsentRecord(std::shared_ptr<TQServer::Requests::GDPRConsentRecord> record) override;
    /// A digest of the advertising id; empty until the device has answered.
    const std::string& GetAnonIDFA() const { return m_anonymous_idfa; }

private:
    void CheckEUCountry();
    void SetGDPRData(std::shared_ptr<const GDPRData> data);
    void RequestAdvertisingIdentifier();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled);
    void HandleIDFAReceived(bool /*trackingEnabled*/) { RequestAdvertisingIdentifier(); }
    void UpdateConsent() const;

    void OnSplashScreenFinished(bool comingFromSplash);
    bool IsItTimeForGPDR() const;
    void CheckGdpr();
    void PopupClosed();

    void HandleGameSettingsUpdated();
    /// The backend's record of a new player holds none of the answers that this install has given.
    void HandleNewPlayer(const std::shared_ptr<TQServer::Requests::Player>& player);
    void UpdateRecord();
    void UpdateConsentRecord(bool agreed, int64_t timeStamp, const std::string& consentID) const;

    Engine::Handle<IDelegate> m_delegate;
    Engine::Handle<TQCore::Utils::DeviceSettingsManager> m_deviceSettingsManager;
    std::shared_ptr<const GDPRData> m_data;
    TQServer::Requests::GDPRServer m_server;
    std::shared_ptr<TQServer::Requests::GDPRConsentRecord> m_record;
    std::string m_anonymous_idfa;
    bool m_popupShown = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_euCountry = false;
    bool m_hasGameSettings = false;
    bool m_splashScreenFinished = false;
};

}  // namespace TQGDPR::GDPR
