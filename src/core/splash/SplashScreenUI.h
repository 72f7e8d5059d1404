/*
 * Declares the splash pop-up, whose `InitSplash` starts the fade that ends in `Close`.
 */
#pragma once

#include "core/ui/PopUpBase.h"

namespace Engine {
class Graphic;
}

namespace TQCore::UI {

/// Fades the logo in and then closes itself.
class SplashScreenUI final : public PopUpBase {
public:
    static void Describe(Engine::Fields<SplashScreenUI>& fields);

    void InitSplash(float length) { StartRoutine(AnimateLogo(length)); }
    // Skips `Close` and `Finish`, so the closed callback does not run.
    void DestroySplash() { Object().Destroy(); }

private:
    Engine::Routine AnimateLogo(float length);

    Engine::Handle<Engine::Graphic> m_logo;
    Engine::Curve m_curve = Engine::Curve::Linear();
};

}  // namespace TQCore::UI
