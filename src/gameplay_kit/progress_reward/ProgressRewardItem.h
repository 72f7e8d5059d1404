#pragma once

#include <string>

#include "gameplay_kit/cosmetics/CosmeticData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQCore::UI {
class UIAnimator;
}

namespace TQGameplay {

class PopUpProgressReward;

/// The progress pop-up's cosmetic, with the gauge that fills towards it.
class ProgressRewardItem final : public Engine::Component {
public:
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr auto UNLOCKED_ANIM = "Unlocked";
    static constexpr auto STILL_LOCKED_ANIM = "StillLocked";

    static void Describe(Engine::Fields<ProgressRewardItem>& fields);

    /// Starts to fill the next cosmetic; false when there is none. One that was full and never claimed is forfeited.
    bool Config(int levelForOverride, PopUpProgressReward& progressRewardPopup);
    void UpdateDisplay(float newPercentage);

private:
    void GetUnlockData();
    Engine::Routine Fill();
    void FinishFill();

    Engine::Handle<Engine::Image> m_displayImage;
    /// Covers the cosmetic, and empties as the gauge fills.
    Engine::Handle<Engine::Image> m_fillImageDisplay;
    Engine::Handle<Engine::Image> m_fillImageBar;
    Engine::Handle<Engine::Text> m_progressDisplayText;
    Engine::Handle<TQCore::UI::UIAnimator> m_uiAnimator;
    std::string m_percentageFormat = "{0}%";

    Engine::Handle<PopUpProgressReward> m_progressRewardPopup;
    Cosmetic m_cosmeticData;
    float m_currentProgress = 0;
    int m_levelForOverride = 0;
};

}  // namespace TQGameplay
