/*
 * Hands its canvas to the core if told to, sets up the background once, then refits the rectangle
 * on the first frame and in each late update, so a changed screen or safe area needs no event.
 */
#include "core/ui/TarvokCanvas.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/UI.h"

namespace TQCore::UI {

using Engine::Screen;

REGISTER_COMPONENT(TarvokCanvas);

void TarvokCanvas::Describe(Engine::Fields<TarvokCanvas>& fields) {
    fields.Field("canvas", &TarvokCanvas::m_canvas)
        .Field("backgroundImage", &TarvokCanvas::m_backgroundImage)
        .Field("bgSprite", &TarvokCanvas::m_bgSprite)
        .Field("useTopSafeArea", &TarvokCanvas::m_useTopSafeArea)
        .Field("useBottomSafeArea", &TarvokCanvas::m_useBottomSafeArea)
        .Field("overrideCanvas", &TarvokCanvas::m_overrideCanvas);
}

void TarvokCanvas::OnFirstFrame() {
    if (m_overrideCanvas) Vodevudu::Core()->SetCanvas(m_canvas.Get());
    if (m_backgroundImage) {
        m_backgroundImage->SetSprite(m_bgSprite);
        if (!m_bgSprite) m_backgroundImage->Object().SetActive(false);
    }
    FitSafeArea();
}

void TarvokCanvas::FitSafeArea() const {
    // A height of zero would make the scale below a division by zero.
    if (!m_canvas || Screen::Height() == 0) return;
    auto& rect = Engine::RectTransform::Of(m_canvas->Object());
    rect.Stretch();
    // Safe area pixels become canvas units: 1000 units over 2000 pixels give 0.5, so a safe area
    // starting at pixel 60 lifts the bottom edge by 30.
    const float unitsPerPixel = rect.Size().y / Screen::Size().y;
    if (m_useBottomSafeArea) rect.SetOffsetMin({0, Screen::SafeArea().Min().y * unitsPerPixel});
    if (m_useTopSafeArea) rect.SetOffsetMax({0, (Screen::SafeArea().Max().y - Screen::Size().y) * unitsPerPixel});
}

}  // namespace TQCore::UI
