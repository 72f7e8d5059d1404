#pragma once

namespace Engine {
class SceneObject;
}
namespace TQCrossPromotion::UI {
class CrossPromotionAmbient;
}

namespace TQCore {

/// Promotion of the publisher's other games at fixed places in this one.
class CrossPromotionAccess {
public:
    virtual ~CrossPromotionAccess() = default;

    /// Makes the ambient widget under `container`; false, and nothing made, when there is nothing to show.
    virtual bool TryShowCrossPromotionAmbient(Engine::SceneObject& container) = 0;
    /// The same for a widget that already exists.
    virtual bool TryShowCrossPromotionAmbient(TQCrossPromotion::UI::CrossPromotionAmbient& widget) = 0;
    virtual void TryShowCrossPromotionBootInterstitial() = 0;
};

}  // namespace TQCore
