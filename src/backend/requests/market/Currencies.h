#pragma once

/// The codes of the currencies in assets/Backend/Currencies.json.
namespace TQMarket::Market::Currencies {

inline constexpr auto CURRENCY_COINS = "coin";

}  // namespace TQMarket::Market::Currencies
