/*
 * Keeps the balance in memory and in storage, and announces it through an event. Adding, buying
 * and overriding work out a new balance and pass it to `Book`, the one place that stores, reports
 * and announces a change.
 */
#include "gameplay_kit/currency/SimpleBank.h"

#include "core/analytics/events/EconomySchemas.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "gameplay_kit/BucketGameplaySubmodule.h"

namespace TQGameplay {
namespace {

using Transaction = TQAnalytics::Analytics::CurrencyTransactionSchema;

// Kept apart from the bank, so the static accessor needs no bank instance.
struct BankEvents : Engine::AppState<BankEvents> {
    Engine::Event<int64_t> moneyValueChanged;
};

}  // namespace

REGISTER_COMPONENT(SimpleBank);

Engine::Event<int64_t>& SimpleBank::MoneyValueChanged() {
    return BankEvents::Get().moneyValueChanged;
}

void SimpleBank::Init() {
    m_money = Tarvok::GetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, 0);
    SendMoneyValueChanged(m_money);
}

void SimpleBank::AddMoney(int64_t money) {
    Book(m_money + money, money, "add_money");
}

bool SimpleBank::Purchase(int64_t cost) {
    if (!CanAfford(cost)) return false;
    // A cost of 30 from a balance of 100 books 70 and reports -30.
    Book(m_money - cost, -cost, "purchase");
    return true;
}

void SimpleBank::OverrideMoney(int64_t money) {
    // Reports the new balance itself, not the difference: going from 50 to 80 reports 80.
    Book(money, money, "override");
}

void SimpleBank::Book(int64_t newBalance, int64_t reportedValue, const std::string& description) {
    m_money = newBalance;
    Tarvok::SetLong(BucketGameplaySubmodule::SIMPLE_BANK_MONEY, m_money);
    TQCore::Vodevudu::Analytics()->AddEvent(
        Transaction(Transaction::CurrencyType::SOFT, {}, reportedValue, m_money, description));
    // Raised last, so a listener that reads `Money()` gets the new balance.
    SendMoneyValueChanged(m_money);
}

}  // namespace TQGameplay
