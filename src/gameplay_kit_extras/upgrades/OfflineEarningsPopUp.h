#pragma once

#include <string>

#include "core/ui/PopUpBase.h"
#include "gameplay_kit_extras/upgrades/VideoEarningsButtons.h"

namespace TQGameplay {

/// Shows what was earned while the app was away. Any of its buttons pays that and closes it; a video adds the rest
/// afterwards. The back button closes it unpaid.
class OfflineEarningsPopUp final : public TQCore::UI::PopUpBase {
public:
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;

    static constexpr auto PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";

    static void Describe(Engine::Fields<OfflineEarningsPopUp>& fields);
    /// Until it has paid or is gone.
    static bool IsShowing();

    /// `time` is in seconds, of which whole minutes are paid. Without settings there is only the continue button.
    void Configure(int time, float earningsPerMinute, VideoEarningsButtons::ButtonSettings videoRewardButtonSettings);
    void OnContinueButtonPressed();

private:
    void OnCreated() override;
    void OnButtonSelection(ButtonTypePressed /*buttonType*/) { OnContinueButtonPressed(); }
    static void OnVideoSuccess(int64_t amount, int mult);

    Engine::Handle<Engine::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    Engine::Handle<VideoEarningsButtons> m_earningsButtons;
    /// Optional; it gives way to the earnings buttons.
    Engine::Handle<Engine::SceneObject> m_continueButton;
    int m_amount = 0;
    bool m_paid = false;
};

}  // namespace TQGameplay
