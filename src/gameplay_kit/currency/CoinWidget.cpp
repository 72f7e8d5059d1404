#include "gameplay_kit/currency/CoinWidget.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Text.h"
#include "gameplay_kit/currency/SimpleBank.h"

namespace TQGameplay {

REGISTER_COMPONENT(CoinWidget);

void CoinWidget::Describe(Engine::Fields<CoinWidget>& fields) {
    fields.Field("currentMoney", &CoinWidget::m_currentMoney)
        .Field("currencyPrefix", &CoinWidget::m_currencyPrefix)
        .Field("currencySuffix", &CoinWidget::m_currencySuffix)
        .Field("localised", &CoinWidget::m_localised)
        .Field("valueInterpSpeed", &CoinWidget::m_valueInterpSpeed)
        .Field("valueDelay", &CoinWidget::m_valueDelay);
}

void CoinWidget::OnFirstFrame() {
    m_valueInterpSpeed = std::max(m_valueInterpSpeed, 1);
    SimpleBank::MoneyValueChanged().Add(this, &CoinWidget::HandleMoneyEarned);
    SetMoneyText();
    StartRoutine(Roll());
}

void CoinWidget::SetMoneyText() {
    SetValue(SimpleBank::Instance().Money(), false);
}

void CoinWidget::SetValue(int64_t newValue, bool animate) {
    if (!animate) {
        m_followValue = newValue;
    } else if (newValue != m_value) {
        m_followValue = m_value;
    }
    m_value = newValue;
    SetMoney();
}

Engine::Routine CoinWidget::Roll() {
    while (true) {
        if (const int64_t left = m_value - m_followValue) {
            const int64_t step = left / m_valueInterpSpeed;
            m_followValue += step != 0 ? step : std::clamp<int64_t>(left, -1, 1);
            SetMoney();
        }
        co_await Engine::WaitForSeconds(m_valueDelay);
    }
}

void CoinWidget::SetMoney() const {
    m_currentMoney->SetText(m_localised ? Platform::FormatNumber(m_followValue, Tarvok::GetLocalisedText(MONEY_FORMAT))
                                        : m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix);
}

}  // namespace TQGameplay
