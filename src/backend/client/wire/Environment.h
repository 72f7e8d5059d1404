#pragma once

#include <string>

namespace TQServer::Server {

enum class ServerEnviromentID { UNKNOWN, STAGING, UAT, LIVE, NUM };

/// Which backend this install talks to. The choice is kept in the preferences.
class Environment {
public:
    void Load();
    /// From live to UAT to staging, for good. The backend asks this of builds that are not released yet.
    void StepDown();

    bool IsLive() const { return m_id == ServerEnviromentID::LIVE; }
    /// Ends in a slash.
    const std::string& BaseUrl() const;

private:
    void Save(ServerEnviromentID id);

    ServerEnviromentID m_id = ServerEnviromentID::UNKNOWN;
};

}  // namespace TQServer::Server
