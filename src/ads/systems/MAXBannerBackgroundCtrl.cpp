#include "engine/Engine.h"

/// Keeps a banner background hidden, as the mediation SDK paints its own.
class MAXBannerBackgroundCtrl final : public Engine::Component {
    void OnEnabled() override { Object().SetActive(false); }
    void OnFirstFrame() override { Object().SetActive(false); }
};

REGISTER_COMPONENT(MAXBannerBackgroundCtrl);
