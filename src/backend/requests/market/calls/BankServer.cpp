/*
 * Turns requests for the bank and the currencies into Economy calls and passes the answers to the
 * delegate. The bank answer goes on as it came, while currencies are unpacked into a list.
 */
#include "backend/requests/market/calls/BankServer.h"

#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/market/calls/Economy.h"
#include "backend/requests/market/records/Bank.h"

namespace TQServer::Requests {

using Server::CacheSearchCriteria;

BankServer::BankServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(BankServer)), m_delegate(std::move(delegate)) {}

void BankServer::GetBank(int32_t cacheTimeOut) const {
    // One search serves for both hits and helpers, so a bank is looked for in either place.
    const auto banks = CacheSearchCriteria::Of<Bank>();
    Economy::GetBank(GroupOptions(cacheTimeOut), banks, {banks},
                     {.error = Forward(m_delegate, &IDelegate::GetBankFail),
                      .finished = Forward(m_delegate, &IDelegate::GetBankSuccess),
                      .cache = Forward(m_delegate, &IDelegate::GetBankCacheSuccess)});
}

void BankServer::GetCurrencies() const {
    // Captures a copy of the handle, not this, and tests it when the answer arrives, as the
    // delegate may be gone by then.
    const auto success = [delegate = m_delegate](const Server::Response& handler) {
        if (delegate) delegate->GetCurrenciesSuccess(handler->GetHits<Currency>());
    };
    Economy::GetCurrencies(
        BaseOptions(), CacheSearchCriteria::Of<Currency>(),
        {.error = Forward(m_delegate, &IDelegate::GetCurrenciesFail), .finished = success, .cache = success});
}

}  // namespace TQServer::Requests
