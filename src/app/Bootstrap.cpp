#include "app/Bootstrap.h"

#include "backend/client/ServerInterface.h"
#include "backend/client/ServerService.h"
#include "core/debugging/Debugger.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/TQIDFAManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CrossPromotionAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/web/WebResourcesManager.h"
#include "engine/scene/assets/Assets.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace TQCore {

using Events::CoreEvents;

namespace {

constexpr auto PERMISSIONS_ASKED = "permissions_asked";

/// Puts a manager on an object of its own that outlives every scene.
template <class Manager>
Manager& CreateKept(const char* name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.KeepAcrossLoads();
    return object.AddComponent<Manager>();
}

void AskOnceForStorage(const Utils::DeviceSettings& device) {
    auto& preferences = Engine::State<Platform::Preferences>();
    if (preferences.GetInt(PERMISSIONS_ASKED) != 0 || device.HasStoragePermission()) return;
    preferences.SetInt(PERMISSIONS_ASKED, 1);
    Engine::State<Platform::Device>().RequestPermission(Platform::Permission::ExternalStorageWrite);
}

}  // namespace

REGISTER_COMPONENT(Bootstrap);

void Bootstrap::Describe(Engine::Fields<Bootstrap>& fields) {
    fields.Field("saveDataInterface", &Bootstrap::m_saveDataInterface);
    fields.Field("serverInterface", &Bootstrap::m_serverInterface);
    fields.Field("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

void Bootstrap::OnCreated() {
    auto& instance = Engine::State<Engine::Handle<Bootstrap>>();
    if (instance) return Object().DestroyImmediately();
    instance = this;
    Object().KeepAcrossLoads();
    StartUp();
}

void Bootstrap::StartUp() {
    Debugging::Debugger::Init();
    StartCore();
    m_server = TQServer::ServerService::Start(m_serverInterface.Get(), m_core.deviceSettings.Get());
    m_core.localPushNotification->Initialise();
    StartSplash();
    for (const auto& object : m_sceneExecutionOrder) object->SetActive(true);
}

void Bootstrap::StartCore() {
    m_core.saveData = std::make_shared<SaveData::SaveDataManager>();
    m_core.saveData->Initialise(m_saveDataInterface.Get());
    m_core.useStats = std::make_shared<Stats::UseStatsManager>();
    m_core.useStats->Initialise(m_core.saveData);

    using Utils::AppDelegateLoudspeaker;
    CreateKept<AppDelegateLoudspeaker>(AppDelegateLoudspeaker::OBJECT_NAME).SetReadyForMessages();
    AppDelegateLoudspeaker::Events::Get().ReceivedMemoryWarning.Add(this, [] { Engine::Assets::Get().UnloadUnused(); });
    m_core.deviceSettings = &CreateKept<Utils::DeviceSettingsManager>(Utils::DeviceSettingsManager::OBJECT_NAME);

    m_core.idfa = std::make_shared<IDFA::TQIDFAManager>();
    CoreEvents::SendOnIDFACompleted();
    m_core.webResources = std::make_shared<WebResources::WebResourcesManager>();
    m_core.webResources->Initialise();
    m_core.localPushNotification = std::make_shared<Utils::LocalPushNotification>();
    Vodevudu::InitialiseCoreVodevudu(std::make_shared<CoreAccess>(m_core));
}

void Bootstrap::StartSplash() {
    CoreEvents::SendOnSplashScreenCompleted(false);
}

void Bootstrap::OnFirstFrame() {
    if (CrossPromotionAccess* promotion = Vodevudu::CrossPromotion())
        promotion->TryShowCrossPromotionBootInterstitial();
    AskOnceForStorage(m_core.deviceSettings->Settings());
}

void Bootstrap::OnApplicationFocus(bool focused) {
    if (m_core.localPushNotification) m_core.localPushNotification->DoOnApplicationFocus(focused);
}

void Bootstrap::OnApplicationPause(bool paused) {
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    if (m_core.useStats) m_core.useStats->DoOnApplicationPause(paused);
    if (m_core.saveData) m_core.saveData->DoOnApplicationPause(paused);
    if (m_server) m_server->DoOnApplicationPause(paused);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnApplicationQuit() {
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    if (m_core.saveData) m_core.saveData->DoOnApplicationQuit();
    if (m_server) m_server->DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

}  // namespace TQCore
