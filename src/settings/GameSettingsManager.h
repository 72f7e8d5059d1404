#pragma once

#include "core/facade/access/GameSettingsAccess.h"
#include "engine/scene/loop/Routine.h"
#include "settings/GameSettingsServer.h"

namespace TQGameSettings::GameSettings {

/// Owns the current settings document: the built-in one at first, then whatever the cache or the backend answers.
/// There is no timer. A read asks again when the last successful answer is over ten minutes old, and never waits.
class GameSettingsManager final : public Engine::Tracked,
                                  public TQCore::GameSettingsAccess,
                                  public TQServer::Requests::GameSettingsServer::IDelegate {
public:
    /// Supplies the built-in document.
    class IDelegate {
    public:
        virtual std::shared_ptr<GameSettings> GetGameSettings() = 0;

    protected:
        virtual ~IDelegate() = default;
    };

    static constexpr int64_t GAME_SETTINGS_REQUEST_DELAY = 600'000;
    static constexpr int32_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000;

    /// Without a delegate, or a document from it, the manager starts from an empty document. Sends nothing.
    void Initialise(IDelegate* del);

    std::shared_ptr<GameSettings> GetGameSettings() override;
    TQCore::CoreSettings GetCoreSettings() override;
    /// Whether an answer has come, from the cache or the network, since start-up or the last new player.
    bool HasSettings() const { return m_hasSettings; }
    /// Makes the next read ask again.
    void InvalidateSettings();
    /// Waits out the request that is in flight, then reads once.
    Engine::Routine RepeatGameSettings();

    void DoOnApplicationPause(bool isPaused);

private:
    void HandleNewPlayer();
    void RequestGameSettings();
    void GetGameSettingsSuccess(const TQServer::Server::Response& objHandler) override;
    void GetGameSettingsCache(const TQServer::Server::Response& objHandler) override;
    void GetGameSettingsFail() override;
    void SendGameSettingsReceivedAnalyticEvent() const;

    std::shared_ptr<GameSettings> m_gameSettings;
    std::optional<TQServer::Requests::GameSettingsServer> m_server;
    /// When the last successful answer came.
    int64_t m_lastGameSettingsRequestTime = 0;
    int64_t m_totalTimeInPause = 0;
    int64_t m_lastPauseTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
};

}  // namespace TQGameSettings::GameSettings
