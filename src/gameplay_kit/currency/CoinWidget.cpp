/*
 * Connects the bank to the rolling counter of the base class and turns each number the counter
 * reaches into text. The first frame subscribes to balance changes and then shows the present
 * balance without a roll; later balances come through the event and are rolled to.
 */
#include "gameplay_kit/currency/CoinWidget.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/currency/SimpleBank.h"

namespace TQGameplay {

REGISTER_COMPONENT(CoinWidget);

void CoinWidget::Describe(Engine::Fields<CoinWidget>& fields) {
    fields.Inherit<CountingWidget>()
        .Field("currentMoney", &CoinWidget::m_currentMoney)
        .Field("currencyPrefix", &CoinWidget::m_currencyPrefix)
        .Field("currencySuffix", &CoinWidget::m_currencySuffix)
        .Field("localised", &CoinWidget::m_localised);
}

void CoinWidget::OnFirstFrame() {
    // A divisor below 1 becomes 1, with which a roll covers the whole distance in one step.
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    SimpleBank::MoneyValueChanged().Add(this, &CoinWidget::HandleMoneyEarned);
    SetMoneyText();
}

void CoinWidget::SetMoneyText() {
    SetValue(SimpleBank::Instance().Money(), false);
}

void CoinWidget::Show(int64_t value) {
    m_currentMoney->SetText(m_localised ? Platform::FormatNumber(value, Tarvok::GetLocalisedText(MONEY_FORMAT))
                                        : m_currencyPrefix + std::to_string(value) + m_currencySuffix);
}

}  // namespace TQGameplay
