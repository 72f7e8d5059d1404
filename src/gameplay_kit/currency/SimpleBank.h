#pragma once

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// One saved balance of soft currency. Every transaction is reported to analytics. Only `Purchase` minds the balance:
/// the others may take it below zero.
class SimpleBank final : public TQCore::Utils::MonoSingleton<SimpleBank> {
public:
    /// Carries the new balance, and the saved one when the bank is first used.
    static Engine::Event<int64_t>& MoneyValueChanged();
    static void SendMoneyValueChanged(int64_t newValue) { MoneyValueChanged().Raise(newValue); }

    int64_t Money() const { return m_money; }
    bool CanAfford(int64_t cost) const { return m_money >= cost; }

    void AddMoney(int64_t money);
    /// False, and nothing happens, when the cost is above the balance.
    bool Purchase(int64_t cost);
    void OverrideMoney(int64_t money);

private:
    void Init() override;
    void Book(int64_t newBalance, int64_t reportedValue, const std::string& description);

    int64_t m_money = 0;
};

}  // namespace TQGameplay
