#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/lifetime/Handle.h"
#include "platform/data/Json.h"

namespace TQServer::Server {
class ServerInterface;
}

namespace TQServer::ClientAB {

struct ClientABTest;
struct ClientABTestScriptable;

/// Draws this install's group in each A/B test that is decided on the device, once and for good.
class ClientABTestSystem : public Engine::Tracked {
public:
    struct Draw {
        /// None when the test has no groups.
        std::optional<std::string> clientID;
        char letter;
    };

    void Initialise(const Server::ServerInterface* serverInterface);

    /// Draws and saves the groups that are still open. Gives their letters by test id, or none when nothing was drawn.
    std::optional<Platform::JsonTable> AssignGroups();
    static Draw SelectGroupForTest(const ClientABTest& test);
    /// The client id of the group that was drawn.
    std::optional<std::string> GetGroupIDFromTestID(const std::string& testId) const;

private:
    std::shared_ptr<const ClientABTestScriptable> m_clientAB;
};

}  // namespace TQServer::ClientAB
