#include "app/Bootstrap.h"

#include "backend/client/ServerInterface.h"
#include "backend/client/ServerService.h"
#include "core/debugging/Debugger.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/stats/UseStatsManager.h"

namespace TQCore {

using Events::CoreEvents;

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
    StartSplash();
    for (const auto& object : m_sceneExecutionOrder) object->SetActive(true);
}

void Bootstrap::StartCore() {
    m_core.saveData = std::make_shared<SaveData::SaveDataManager>();
    m_core.saveData->Initialise(m_saveDataInterface.Get());
    m_core.useStats = std::make_shared<Stats::UseStatsManager>();
    m_core.useStats->Initialise(m_core.saveData);
    CoreEvents::SendOnIDFACompleted();
    Vodevudu::InitialiseCoreVodevudu(std::make_shared<CoreAccess>(m_core));
}

void Bootstrap::StartSplash() {
    CoreEvents::SendOnSplashScreenCompleted(false);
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
