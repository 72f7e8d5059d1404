/*
 * Sends the request for the settings document and passes its outcome to the delegate, with
 * separate callbacks for a failure, a finished answer and a cached one.
 */
#include "settings/GameSettingsServer.h"

namespace TQServer::Requests {

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, Server::QueueCallbacks callbacks) {
    // The object ID "settings" is also the name under which GameSettingsManager looks for the
    // document in an answer, so both have to change together.
    Submit({.endpoint = "games-settings", .cacheObjectIDs = std::vector<std::string>{"settings"}, .cacheToDisk = true},
           options, std::move(callbacks));
}

GameSettingsServer::GameSettingsServer(Engine::Handle<IDelegate> myDelegate)
    : BaseServer(typeid(GameSettingsServer)), m_delegate(std::move(myDelegate)) {}

void GameSettingsServer::GetGameSettings(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    GameSettingsRequest::RequestGameSettings(options,
                                             {
                                                 .error = Forward(m_delegate, &IDelegate::GetGameSettingsFail),
                                                 .finished = Forward(m_delegate, &IDelegate::GetGameSettingsSuccess),
                                                 .cache = Forward(m_delegate, &IDelegate::GetGameSettingsCache),
                                             });
}

}  // namespace TQServer::Requests
