/*
 * Keeps the chosen backend in memory and in the preferences, with both changed together in Save.
 * Load must run before the other methods, since until then the id is UNKNOWN, which counts as not
 * live.
 */
#include "backend/client/wire/Environment.h"

#include "engine/scene/lifetime/AppState.h"
#include "platform/config/Configuration.h"
#include "platform/storage/Preferences.h"

namespace TQServer::Server {

constexpr std::string_view ENVIRONMENT_KEY = "currentServerEnviroment";

void Environment::Load() {
    m_id = static_cast<ServerEnviromentID>(Engine::State<Platform::Preferences>().GetInt(ENVIRONMENT_KEY));
    if (m_id == ServerEnviromentID::UNKNOWN) Save(ServerEnviromentID::LIVE);
}

void Environment::StepDown() {
    // UAT and staging both lead to staging, so repeated calls settle there.
    Save(IsLive() ? ServerEnviromentID::UAT : ServerEnviromentID::STAGING);
}

const std::string& Environment::BaseUrl() const {
    const auto& configuration = Engine::State<Platform::Configuration>();
    // UAT and staging share one address.
    return IsLive() ? configuration.liveBaseUrl : configuration.testBaseUrl;
}

void Environment::Save(ServerEnviromentID id) {
    m_id = id;
    auto& preferences = Engine::State<Platform::Preferences>();
    preferences.SetInt(ENVIRONMENT_KEY, static_cast<int32_t>(id));
    preferences.Save();
}

}  // namespace TQServer::Server
