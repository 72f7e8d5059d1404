#include "services/consent/GDPRManager.h"

#include "backend/client/ServerEvents.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/events/GDPREvents.h"
#include "core/events/GameSettingsEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/scene/CoroutineHelper.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Crypto.h"
#include "platform/sdk/Sdks.h"
#include "services/consent/GDPRData.h"
#include "services/consent/PopUpGDPR.h"
#include "services/consent/SavedConsent.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/GDPR.h"
#include "settings/blocks/tracking/TQIDFASettings.h"

namespace TQGDPR::GDPR {

using TQCore::Events::CoreEvents;
using TQServer::Requests::GDPRConsentRecord;

namespace {

constexpr float DELAYED_EVENT_WAIT = 2;

}  // namespace

void GDPRManager::Initialise(IDelegate* myDelegate, TQCore::Utils::DeviceSettingsManager& deviceSettingManager) {
    m_delegate = myDelegate;
    m_deviceSettingsManager = &deviceSettingManager;
    Settings::Blocks::GameSettingsEvents::Get().GameSettingsUpdated.Add(this, &GDPRManager::HandleGameSettingsUpdated);
    TQCore::Utils::DeviceSettings::Events::Get().IDFAReceived.Add(this, &GDPRManager::HandleIDFAReceived);
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, &GDPRManager::HandleNewPlayer);
    CheckEUCountry();
    // The device answers on a later frame, by when ads and attribution are listening for the saved consent.
    RequestAdvertisingIdentifier();
    if (!m_delegate) return;
    SetGDPRData(m_delegate->GetGDPRData());
    CoreEvents::Get().OnSplashScreenCompleted.Add(this, &GDPRManager::OnSplashScreenFinished);
}

void GDPRManager::DoOnApplicationPause(bool pause) {
    if (pause || !m_delegate) return;
    RequestAdvertisingIdentifier();
    CheckGdpr();
}

bool GDPRManager::HasGivenConsent() const {
    return Settings::Gdpr()->enabled && (!m_data || SavedConsent::Load(m_data->version).agreed);
}

bool GDPRManager::HasAnsweredGDPR() const {
    return m_data && SavedConsent::Exists(m_data->version);
}

void GDPRManager::SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) {
    m_record = std::move(record);
    if (m_hasGameSettings) UpdateRecord();
}

void GDPRManager::CheckEUCountry() {
    std::string region = m_deviceSettingsManager->Settings().GetRegion();
    for (char& letter : region) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto settings = Settings::Gdpr();
    m_euCountry = region.empty() || std::ranges::count(settings->euCountries, region) > 0;
}

void GDPRManager::SetGDPRData(std::shared_ptr<const GDPRData> data) {
    m_data = std::move(data);
    if (m_data) m_consentGiven = SavedConsent::Load(m_data->version).agreed;
    UpdateConsent();
}

void GDPRManager::RequestAdvertisingIdentifier() {
    m_deviceSettingsManager->Settings().RunAdvertisingIdPlugin(
        Engine::Bind(this, &GDPRManager::GotAdvertisingIdentifier));
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool) {
    const int64_t now = Engine::Time::EpochMilliseconds();
    // A device that forbids tracking blanks its id out with zeros.
    m_trackingEnabled = advertisingId.find_first_not_of("0-") != std::string::npos;
    m_anonymous_idfa =
        TQCore::Utils::Encryption::CalculateMD5Hash(m_trackingEnabled ? advertisingId : std::to_string(now));
    if (!SavedConsent::Exists(DEVICE_CONSENT) || SavedConsent::Load(DEVICE_CONSENT).agreed != m_trackingEnabled) {
        SavedConsent{m_trackingEnabled, now}.Save(DEVICE_CONSENT);
    }
    UpdateConsent();
}

void GDPRManager::UpdateConsent() const {
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    TQCore::Utils::CoroutineHelper::Run(Engine::After(Engine::WaitForSeconds(DELAYED_EVENT_WAIT), [canTrack] {
        GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
    }));
    Engine::State<Platform::UsageReporting>() = {.analyticsEnabled = canTrack,
                                                 .deviceStatsEnabled = canTrack,
                                                 .limitUserTracking = !canTrack,
                                                 .performanceReportingEnabled = canTrack};
}

void GDPRManager::OnSplashScreenFinished(bool) {
    m_splashScreenFinished = true;
    const auto idfa = Settings::Document()->idfaSettings;
    const bool waitsForResume = idfa && idfa->enabled && idfa->delayGDPRshow;
    if (!waitsForResume) CheckGdpr();
    CoreEvents::Get().OnSplashScreenCompleted.Remove(this, &GDPRManager::OnSplashScreenFinished);
}

bool GDPRManager::IsItTimeForGPDR() const {
    const auto settings = Settings::Gdpr();
    const TQCore::Stats::UseStatsManager& stats = *TQCore::Vodevudu::Core()->GetUseStats();
    return !m_popupShown && m_data && settings->enabled && m_euCountry && m_splashScreenFinished &&
           stats.GetNumberOfBoots() >= settings->bootsRequired &&
           stats.GetNumberOfSessions() >= settings->sessionsRequired && !HasAnsweredGDPR();
}

void GDPRManager::CheckGdpr() {
    if (!IsItTimeForGPDR() || !m_delegate || !m_delegate->GetGDPRPopUpPrefab()) return;
    auto* popUp = PopUpGDPR::ShowPopup<PopUpGDPR>(m_delegate->GetGDPRPopUpPrefab(),
                                                  Engine::Bind(this, &GDPRManager::PopupClosed));
    if (!popUp) return;
    popUp->Configure(m_data);
    m_popupShown = true;
}

void GDPRManager::PopupClosed() {
    m_consentGiven = SavedConsent::Load(m_data->version).agreed;
    UpdateConsent();
}

void GDPRManager::HandleGameSettingsUpdated() {
    m_server.UpdateGDPRAgreed(DEVICE_CONSENT, m_trackingEnabled, SavedConsent::Load(DEVICE_CONSENT).time);
    CheckEUCountry();
    m_hasGameSettings = true;
    if (m_record) UpdateRecord();
}

void GDPRManager::HandleNewPlayer(const std::shared_ptr<TQServer::Requests::Player>&) {
    SetConsentRecord(std::make_shared<GDPRConsentRecord>());
}

void GDPRManager::UpdateRecord() {
    if (!m_data) return;
    const SavedConsent answer = SavedConsent::Load(m_data->version);
    UpdateConsentRecord(answer.agreed, answer.time, m_data->version);
    UpdateConsentRecord(m_trackingEnabled, SavedConsent::Load(DEVICE_CONSENT).time, DEVICE_CONSENT);
    // The record may have revoked it.
    m_consentGiven = SavedConsent::Load(m_data->version).agreed;
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(bool agreed, int64_t timeStamp, const std::string& consentID) const {
    const auto record = Settings::OrDefault(m_record);
    bool known = false;
    bool agreedAtBackend = false;
    for (const GDPRConsentRecord::Element& entry : record->consents) {
        if (entry.consentID != consentID) continue;
        known = true;
        if (entry.status == GDPRConsentRecord::CONSENTED) {
            agreedAtBackend = true;
        } else if (entry.status == GDPRConsentRecord::REFUSED) {
            agreedAtBackend = false;
        } else if (entry.status == GDPRConsentRecord::ADMIN_REVOKED) {
            SavedConsent{}.Save(consentID);
            agreed = agreedAtBackend = false;
        }
        if (agreedAtBackend != agreed && entry.deviceTime < timeStamp)
            m_server.UpdateGDPRAgreed(consentID, agreed, timeStamp);
    }
    if (!known) m_server.UpdateGDPRAgreed(consentID, agreed, timeStamp);
}

}  // namespace TQGDPR::GDPR
