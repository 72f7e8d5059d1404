#pragma once

#include "core/ui/PopUpBase.h"
#include "crosspromotion/widgets/CrossPromotion.h"

namespace Engine {
class Text;
}

namespace TQCrossPromotion::UI {

/// Plays one ad over the whole game, and offers its close button after a count-down in real time. However it ends, it
/// then counts as a full-screen ad that was shown.
class CrossPromotionInterstitialPopup final : public TQCore::UI::PopUpBase {
public:
    static void Describe(Engine::Fields<CrossPromotionInterstitialPopup>& fields);

    CrossPromotionInterstitialPopup& Init(Location& location);
    void PressedAdd();
    void PressedX();

private:
    void OnFirstFrame() override;
    void Update() override;
    void OnDestroyed() override;

    void ConfigureCloseButton(const Location& location);
    void SetCloseButtonTimer(float seconds);
    void ShowCloseButtonTimer(bool show);

    Engine::Handle<CrossPromotion> m_crossPromotion;
    Engine::Handle<Engine::SceneObject> m_closeButtonTimerObject;
    Engine::Handle<Engine::Text> m_closeButtonTimerText;
    Engine::Handle<Engine::SceneObject> m_closeButtonIconObject;
    float m_closeButtonTimer = 0;
    std::string m_locationName;
};

}  // namespace TQCrossPromotion::UI
