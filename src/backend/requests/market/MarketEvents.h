#pragma once

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQMarket::Events {

struct MarketEvents : Engine::AppState<MarketEvents> {
    /// An item catalogue has been stored, cached or fresh.
    Engine::Event<> InventoryItemsFetched;
    /// A fresh inventory has been stored.
    Engine::Event<> InventoryFetched;
    /// For a caller that fetches the bank; the market does not.
    Engine::Event<> BankFetched;
    /// The journal has taken a change to a currency.
    Engine::Event<> CurrencyUpdated;

    static void SendInventoryItemsFetchedEvent() { Get().InventoryItemsFetched.Raise(); }
    static void SendInventoryFetchedEvent() { Get().InventoryFetched.Raise(); }
    static void SendBankFetchedEvent() { Get().BankFetched.Raise(); }
    static void SendEventCurrencyUpdate() { Get().CurrencyUpdated.Raise(); }
};

}  // namespace TQMarket::Events
