/*
 * Turns a currency's kind and code into the single type name that the transaction event records,
 * along with the adjustment, the new balance and the description.
 */
#include "core/analytics/events/EconomySchemas.h"

namespace TQAnalytics::Analytics {
namespace {

// SOFT with the code "gem" gives "soft_currency_gem", and with an empty code "soft_currency". HARD
// ignores the code.
std::string CurrencyName(CurrencyTransactionSchema::CurrencyType type, const std::string& code) {
    if (type == CurrencyTransactionSchema::CurrencyType::HARD) return "hard_currency";
    return code.empty() ? "soft_currency" : "soft_currency_" + code;
}

}  // namespace

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode,
                                                     int64_t currencyValue, int64_t newBalance,
                                                     const std::string& description)
    : ClosedEvent(CurrencyName(currencyType, currencyCode), currencyValue, newBalance, description) {}

}  // namespace TQAnalytics::Analytics
