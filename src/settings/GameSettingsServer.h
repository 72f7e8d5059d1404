#pragma once

#include "backend/requests/BaseServer.h"

namespace TQServer::Requests {

namespace GameSettingsRequest {
void RequestGameSettings(const BaseOptions& options, Server::QueueCallbacks callbacks);
}

/// Asks the backend for the settings document.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual void GetGameSettingsSuccess(const Server::Response& objHandler) = 0;
        virtual void GetGameSettingsCache(const Server::Response& objHandler) = 0;
        virtual void GetGameSettingsFail() = 0;

    protected:
        virtual ~IDelegate() = default;
    };

    explicit GameSettingsServer(Engine::Handle<IDelegate> myDelegate);

    /// A cached answer younger than `cacheTimeout` milliseconds is final.
    void GetGameSettings(int32_t cacheTimeout);

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
