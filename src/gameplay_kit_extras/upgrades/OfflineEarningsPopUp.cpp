/*
 * Works out offline earnings, shows them and pays them into the bank once. Configure fixes the
 * amount and wires the buttons; each press then leads to OnContinueButtonPressed, which pays the
 * plain amount and closes. A successful video later adds only the extra share, without needing the
 * pop-up.
 */
#include "gameplay_kit_extras/upgrades/OfflineEarningsPopUp.h"

#include "engine/ui/Text.h"
#include "gameplay_kit/currency/SimpleBank.h"
#include "gameplay_kit_extras/upgrades/UpgradeManager.h"
#include "platform/data/CompositeFormat.h"

namespace TQGameplay {
namespace {

// One slot holds the latest pop-up. A newer one replaces the older, which IsShowing then no longer
// considers.
Engine::Handle<OfflineEarningsPopUp>& Newest() {
    return Engine::State<Engine::Handle<OfflineEarningsPopUp>>();
}

}  // namespace

REGISTER_COMPONENT(OfflineEarningsPopUp);

void OfflineEarningsPopUp::Describe(Engine::Fields<OfflineEarningsPopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("amountUI", &OfflineEarningsPopUp::m_amountUI)
        .Field("earnedAmountFormat", &OfflineEarningsPopUp::m_earnedAmountFormat)
        .Field("symbol", &OfflineEarningsPopUp::m_symbol)
        .Field("earningsButtons", &OfflineEarningsPopUp::m_earningsButtons)
        .Field("continueButton", &OfflineEarningsPopUp::m_continueButton)
        .Operation("OnContinueButtonPressed", &OfflineEarningsPopUp::OnContinueButtonPressed);
}

bool OfflineEarningsPopUp::IsShowing() {
    return Newest() && !Newest()->m_paid;
}

void OfflineEarningsPopUp::OnCreated() {
    Newest() = this;
}

void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
                                     VideoEarningsButtons::ButtonSettings videoRewardButtonSettings) {
    const int minutes = time / 60;
    // The rate is rounded before it is multiplied: 2.6 a minute over 150 seconds pays 3 * 2 = 6.
    // Using double keeps the product from overflowing int before the conversion.
    m_amount = Engine::TruncateToInt(static_cast<double>(Engine::RoundToInt(earningsPerMinute)) * minutes);
    m_amountUI->SetText(m_symbol + Platform::FormatNumber(m_amount, m_earnedAmountFormat));
    if (!videoRewardButtonSettings || !m_earningsButtons) return;

    if (m_continueButton) m_continueButton->SetActive(false);
    // The video callback holds a copy of the amount and calls a static method, so it still works
    // after the pop-up has closed.
    m_earningsButtons->Config(m_amount, std::move(videoRewardButtonSettings),
                              Engine::Bind(this, &OfflineEarningsPopUp::OnButtonSelection),
                              [amount = m_amount](ButtonTypePressed, int mult) { OnVideoSuccess(amount, mult); });
}

void OfflineEarningsPopUp::OnContinueButtonPressed() {
    // The flag is set before anything is paid, so a second press returns here and cannot pay
    // again.
    if (std::exchange(m_paid, true)) return;
    if (m_earningsButtons) m_earningsButtons->IgnoreFurtherPresses();
    UpgradeManager::Instance().ResetOfflineTime();
    SimpleBank::Instance().AddMoney(m_amount);
    Close();
}

void OfflineEarningsPopUp::OnVideoSuccess(int64_t amount, int mult) {
    // The press has already paid the amount once. For 100 and a multiplier of 3 this adds 200, and
    // a multiplier of 1 adds nothing.
    SimpleBank::Instance().AddMoney(amount * (mult - 1));
}

}  // namespace TQGameplay
