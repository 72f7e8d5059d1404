/*
 * Places a page's frame on its canvas and animates its entrance. `SetArea` stores where the frame
 * belongs, the `Enter` routine changes a slide on top of that, and `Place` adds the two, so the
 * area may change in the middle of an entrance.
 */
#include "crosspromotion/html/OrlindeSurface.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/webview/WebView.h"

using Engine::Time;
using Engine::Vec2;

REGISTER_COMPONENT(OrlindeSurface);

void OrlindeSurface::Describe(Engine::Fields<OrlindeSurface>& fields) {
    fields.Field("frame", &OrlindeSurface::m_frame);
    fields.Field("page", &OrlindeSurface::m_page);
    fields.Field("spinner", &OrlindeSurface::m_spinner);
    fields.Field("spinnerText", &OrlindeSurface::m_spinnerText);
}

void OrlindeSurface::SetArea(const Engine::Rect& area) {
    m_area = area;
    Place();
}

void OrlindeSurface::Show(Entrance entrance, Engine::Action completed) {
    m_shown = true;
    m_frame->SetBlocksRaycasts(true);
    // Two entrances at once would both write the slide and the alpha.
    m_entrance.Stop();
    m_entrance = StartRoutine(Enter(entrance, std::move(completed)));
}

void OrlindeSurface::ShowSpinner(std::string text) {
    m_spinnerText->SetText(std::move(text));
    m_spinner->SetActive(true);
}

Engine::Routine OrlindeSurface::Enter(Entrance entrance, Engine::Action completed) {
    const auto [fade, edge, duration] = entrance;
    // Indexed by `Edge`, so the order must match the enum. Bottom starts one screen height below:
    // halfway through, the slide is (0, -0.5).
    static const Vec2 OUTWARD[] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (float elapsed = 0;; elapsed += Time::UnscaledDeltaTime()) {
        // A duration of 0 gives 1 at once, without dividing, so the page is in place before the
        // first wait.
        const float progress = elapsed < duration ? elapsed / duration : 1;
        m_frame->SetAlpha(fade ? progress : 1);
        m_slide = OUTWARD[static_cast<size_t>(edge)] * (1 - progress);
        Place();
        if (progress == 1) break;
        co_await Engine::NextFrame();
    }
    if (completed) completed();
}

void OrlindeSurface::Place() {
    auto& rect = Engine::RectTransform::Of(m_frame->Object());
    rect.SetAnchors(m_area.Min() + m_slide, m_area.Max() + m_slide);
    rect.SetOffsets(Vec2(0), Vec2(0));
}
