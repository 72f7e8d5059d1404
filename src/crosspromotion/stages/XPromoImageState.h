#pragma once

#include "crosspromotion/stages/XPromoOverlayState.h"

namespace TQXPromo::UI {

/// A JPEG or PNG picture, fitted into the screen. One that cannot be read leaves the overlay black.
class XPromoImageState final : public XPromoOverlayState {
public:
    explicit XPromoImageState(StageSetup setup) : XPromoOverlayState(std::move(setup), "Image State GB") {}

private:
    void CreateContent(Engine::SceneObject& overlay) override;
};

}  // namespace TQXPromo::UI
