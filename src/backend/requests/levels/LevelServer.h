#pragma once

#include "backend/requests/BaseServer.h"

namespace GameRequests {

/// Fetches the level catalogue: every `Level` as a hit, and the `LevelOrder` as a helper object.
class LevelServer : public TQServer::Requests::BaseServer {
public:
    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// Runs inside `GetLevels` when the cache has a catalogue, and again when a fresh one arrives.
        virtual void GetLevelsSuccess(const TQServer::Server::Response& handler) = 0;
        virtual void GetLevelsFail(const TQServer::Server::ErrorTable& error) = 0;
    };

    explicit LevelServer(Engine::Handle<IDelegate> delegate);

    void GetLevels() const;

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace GameRequests
