#pragma once

#include "backend/requests/BaseServer.h"
#include "backend/requests/market/records/Currency.h"

namespace TQServer::Requests {

/// Fetches the player's bank and the currencies.
class BankServer : public BaseServer {
public:
    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(const Server::Response& handler) = 0;
        virtual void GetBankCacheSuccess(const Server::Response& handler) = 0;
        virtual void GetBankFail() = 0;
        /// For a cached answer and for the fresh one. A hit that is no currency leaves a null in its place.
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };

    explicit BankServer(Engine::Handle<IDelegate> delegate);

    void GetBank(int32_t cacheTimeOut) const;
    void GetCurrencies() const;

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
