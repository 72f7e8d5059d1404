#pragma once

#include "gameplay_kit/currency/CountingWidget.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Shows the bank's balance, and rolls the number towards each new one.
class CoinWidget final : public CountingWidget {
public:
    static constexpr auto MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(Engine::Fields<CoinWidget>& fields);

    /// Shows the balance at once.
    void SetMoneyText();

private:
    void OnFirstFrame() override;
    void HandleMoneyEarned(int64_t newAmmount) { SetValue(newAmmount, true); }
    void Show(int64_t value) override;

    Engine::Handle<Engine::Text> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    bool m_localised = false;
};

}  // namespace TQGameplay
