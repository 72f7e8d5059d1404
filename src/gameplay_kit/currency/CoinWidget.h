#pragma once

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Shows the bank's balance, and rolls the number towards each new one.
class CoinWidget final : public Engine::Component {
public:
    static constexpr auto MONEY_FORMAT = "Generic.MoneyFormat";

    static void Describe(Engine::Fields<CoinWidget>& fields);

    /// Shows the balance at once.
    void SetMoneyText();
    /// A roll that is still running jumps to its end, and the new one starts from there.
    void SetValue(int64_t newValue, bool animate);

private:
    void OnFirstFrame() override;
    void HandleMoneyEarned(int64_t newAmmount) { SetValue(newAmmount, true); }
    Engine::Routine Roll();
    void SetMoney() const;

    Engine::Handle<Engine::Text> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    bool m_localised = false;
    /// Each step of the roll covers one part in this many of what is left.
    int32_t m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    int64_t m_value = 0;
    int64_t m_followValue = 0;
};

}  // namespace TQGameplay
