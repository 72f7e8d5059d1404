#pragma once

#include "backend/requests/BaseServer.h"

namespace TQServer::Requests {

/// Asks for the full-screen promotions: every `XPromoCreative` as a hit, and the `XPromoStruct` as a helper object.
class XPromoServer : public BaseServer {
public:
    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(const Server::Response& handler) = 0;
        virtual void GetXPromoCacheFromServer(const Server::Response& handler) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    explicit XPromoServer(Engine::Handle<IDelegate> delegate);

    void GetXPromo(std::string tarvokSDKVersion) const;

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
