#pragma once

#include "core/analytics/events/BaseSchema.h"

/// Events about currencies, items and upgrades.
namespace TQAnalytics::Analytics {

using GameItemSchema = ClosedEvent<"game_item", P::GameItemType, P::GameItemValue, P::GameItemContext>;

struct CurrencyTransactionSchema : ClosedEvent<"currency_transaction", P::GameCurrencyType, P::GameCurrencyAdjustment,
                                               P::GameCurrencyBalance, P::GameCurrencyContext> {
    enum class CurrencyType { SOFT, HARD };

    /// Only soft currencies are told apart by their code, which may be empty.
    CurrencyTransactionSchema(CurrencyType currencyType, const std::string& currencyCode, int64_t currencyValue,
                              int64_t newBalance, const std::string& description);
};

/// Is made with the item's name.
struct ProgressionSchema : ClosedEvent<"progression", P::AppActionType> {
    using ClosedEvent::ClosedEvent;

    void SetDescription(const std::string& description) { SetDictValue<P::AppActionContext>(description); }
    void SetValue(int value) { SetDictValue<P::AppActionValue>(value); }
};

}  // namespace TQAnalytics::Analytics
