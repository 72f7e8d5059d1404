#pragma once

#include "backend/client/Server.h"
#include "engine/Engine.h"

namespace TQServer::ClientAB {
struct ClientABTestScriptable;
}

namespace TQServer::Server {

/// What the first scene gives the backend client. A game derives from it to register record types of its own.
class ServerInterface : public Engine::Component, public Server::IDelegate {
public:
    static void Describe(Engine::Fields<ServerInterface>& fields);

    void RegisterServerObjects() override {}
    Engine::Template GetForceUpgradePopUp() const override { return m_forceUpgradePopUp; }
    Engine::Template GetABTestScreen() const override { return m_abTestScreen; }
    const std::shared_ptr<const ClientAB::ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

private:
    Engine::Template m_forceUpgradePopUp;
    Engine::Template m_abTestScreen;
    std::shared_ptr<const ClientAB::ClientABTestScriptable> m_clientAB;
};

}  // namespace TQServer::Server
