/*
 * Holds the framework's canvas and shows the info pop-up. `CoreUI` reaches the canvas and the
 * templates through its delegate, a `CoreUIInterface` component, and tests the handle on each use
 * because it may be empty. The save-failure and cannot-open messages pick a localised text and go
 * through `ShowInfoPopUp`.
 */
#include "core/ui/CoreUI.h"

#include "core/events/CoreEvents.h"
#include "core/facade/Tarvok.h"
#include "core/ui/PopUpBase.h"
#include "engine/scene/loop/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace TQCore::Interface {

REGISTER_COMPONENT(CoreUIInterface);

void CoreUIInterface::Describe(Engine::Fields<CoreUIInterface>& fields) {
    fields.Field("infoPopUp", &CoreUIInterface::m_infoPopUp)
        .Field("forceConnectionPopUp", &CoreUIInterface::m_forceConnectionPopUp)
        .Field("idfaPopUp", &CoreUIInterface::m_idfaPopUp)
        .Field("tarvokIDFAPopUp", &CoreUIInterface::m_tarvokIDFAPopUp)
        .Field("canvas", &CoreUIInterface::m_canvas);
}

void CoreUIInterface::SetCanvas(Engine::Canvas* canvas) {
    m_canvas = canvas;
    // Sent after the field is set, so a listener that asks for the canvas gets the new one.
    Events::CoreEvents::SendOnCanvasChangedEvent();
}

void CoreUIInterface::SetCanvasToDontDestroy() {
    if (m_canvas) m_canvas->Object().KeepAcrossLoads();
}

}  // namespace TQCore::Interface

namespace TQCore::UI {

/// A message with one button.
class PopUpInfo final : public PopUpBase {
public:
    static void Describe(Engine::Fields<PopUpInfo>& fields) {
        fields.Inherit<PopUpBase>().Field("bodyText", &PopUpInfo::m_bodyText);
    }

    void Init(const std::string& bodyTextOverride) {
        // An empty override keeps the text that the template came with.
        if (m_bodyText && !bodyTextOverride.empty()) m_bodyText->SetText(bodyTextOverride);
    }

private:
    Engine::Handle<Engine::Text> m_bodyText;
};

REGISTER_COMPONENT(PopUpInfo);

bool CoreUI::ShowInfoPopUp(Engine::Action closedCallback, const std::string& overrideBodyText) {
    if (!m_delegate || !m_delegate->GetInfoPopUp()) return false;
    auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback));
    if (popUp) popUp->Init(overrideBodyText);
    return popUp != nullptr;
}

void CoreUI::ShowSaveFailure(const std::string& reason) {
    // Nobody would see it while the app quits.
    if (Engine::Runtime::IsQuitting() || m_saveFailureShown) return;
    m_saveFailureShown = ShowInfoPopUp({}, Tarvok::GetLocalisedText("PopupSaveFailed.Body", reason));
}

void CoreUI::ShowCannotOpen(const std::string& url) {
    constexpr std::string_view MAIL = "mailto:";
    // The match is case-sensitive, so "MAILTO:" takes the web text below.
    if (url.starts_with(MAIL)) {
        // For "mailto:abc?subject=x" the '?' is at 10, and 10 - 7 gives the 3 characters "abc".
        // Without a '?', `npos` - 7 is still longer than the string, and `substr` stops at its
        // end.
        const std::string recipient = url.substr(MAIL.size(), url.find('?') - MAIL.size());
        ShowInfoPopUp({}, Tarvok::GetLocalisedText("PopupCannotOpen.Mail", recipient));
        return;
    }
    ShowInfoPopUp({}, Tarvok::GetLocalisedText("PopupCannotOpen.Web", url));
}

void CoreUI::SetCanvas(Engine::Canvas* canvas) {
    if (m_delegate) m_delegate->SetCanvas(canvas);
}

void CoreUI::SetCanvasDontDestroy() {
    if (m_delegate) m_delegate->SetCanvasToDontDestroy();
}

}  // namespace TQCore::UI
