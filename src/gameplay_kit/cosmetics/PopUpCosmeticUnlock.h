#pragma once

#include "core/ui/PopUpBase.h"
#include "gameplay_kit/cosmetics/CosmeticData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQGameplay {

/// Presents one cosmetic, and can award it as it closes.
class PopUpCosmeticUnlock final : public TQCore::UI::PopUpBase {
public:
    static constexpr auto PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";
    static constexpr float CLOSED_DELAY = 2;

    static void Describe(Engine::Fields<PopUpCosmeticUnlock>& fields);

    struct Closing {
        /// Closes by itself after CLOSED_DELAY.
        bool autoClose = false;
        /// Awards the cosmetic when it closes, however it does.
        bool awardOnClose = false;
    };

    /// `closeCallback` runs only when the pop-up closes by itself.
    void Config(Cosmetic unlockData, Engine::Action closeCallback, Closing closing);
    void OnCloseButtonPressed();

private:
    bool AllowHardBackButtonPress() const override { return false; }
    Engine::Routine DelayedClose();
    void TryAwardPrize() const;

    Engine::Handle<Engine::Image> m_displayImage;
    Engine::Handle<Engine::Text> m_displayName;
    Cosmetic m_unlockData;
    Engine::Action m_closeCallback;
    bool m_autoAwardUnlock = false;
};

}  // namespace TQGameplay
