/*
 * Drives the logo's alpha along a curve, one step a frame, then closes the pop-up.
 */
#include "core/splash/SplashScreenUI.h"

#include "engine/ui/Graphic.h"

namespace TQCore::UI {

REGISTER_COMPONENT(SplashScreenUI);

void SplashScreenUI::Describe(Engine::Fields<SplashScreenUI>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("logo", &SplashScreenUI::m_logo)
        .Field("curve", &SplashScreenUI::m_curve)
        .Operation("DestroySplash", &SplashScreenUI::DestroySplash);
}

Engine::Routine SplashScreenUI::AnimateLogo(float length) {
    const Engine::Color color = m_logo->GetColor();
    for (float t = 0; t <= length;) {
        // With a length of 2, a `t` of 0.5 evaluates the curve at 0.25. A length of 0 uses 1
        // instead of dividing by zero.
        m_logo->SetColor(color.WithAlpha(Engine::Clamp01(m_curve.Evaluate(length > 0 ? t / length : 1))));
        t += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    Close();
}

}  // namespace TQCore::UI
