#pragma once

#include <string>

namespace TQServer::Server {

class ResponseObjectHandler;

/// Who this install is to the backend.
struct AuthDetails {
    void LoadFromPlayerPreferences();
    void SaveToPlayerPreferences() const;

    /// Makes and saves the identity of an install that has none.
    void NewInstall();
    void initAuthInstallId(int seed);
    /// Takes the player and the key from the answer that created them.
    void SaveAuth(const ResponseObjectHandler& result);
    /// Drops the player and the key, so that the install has the backend create another. The install id stays.
    void ForgetPlayer();

    bool HasPlayer() const { return !authPlayerId.empty(); }

    /// The signing key. It lives in protected storage and is never logged.
    std::string authCreationKey;
    std::string authPlayerId;
    std::string authInstallId;
    std::string authGameEditionId;
    /// The app version that the cache files belong to.
    std::string authGameEditionVersion;
    /// Read from the preferences, never written.
    std::string authResourceVariant;
    /// The backend wants this install to live on its cache.
    bool freezeRequests = false;
    /// The backend has accepted a signature of this player since it was created. Only such a player is replaced when
    /// the backend refuses it, so that a backend that refuses every player does not get a new one at every start.
    bool playerAccepted = true;
};

}  // namespace TQServer::Server
