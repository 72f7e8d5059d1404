/*
 * Takes a pop-up from its template to the canvas and through its closing. `Present` parents the
 * instance and calls `InitialiseBase`, which stores the closed callback and counts the pop-up as
 * open. `Close` plays the outro when it can and ends in `Finish`, which destroys the object and
 * runs the callback. The count is shared through `OpenPopUps` and falls only in `OnDestroyed`, so
 * a pop-up still playing its outro counts as open.
 */
#include "core/ui/PopUpBase.h"

#include "core/analytics/events/PlayerSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"
#include "core/facade/access/AudioAccess.h"
#include "core/facade/access/CoreAccess.h"
#include "core/ui/UIAnimator.h"
#include "engine/scene/lifetime/TypeName.h"
#include "engine/ui/Canvas.h"

namespace TQCore::UI {
namespace {

using Events::CoreEvents;
using TQAnalytics::Analytics::PlayerPopupSchema;

struct OpenPopUps : Engine::AppState<OpenPopUps> {
    int count = 0;
};

Engine::SceneObject* CanvasObject() {
    Engine::Canvas* canvas = Vodevudu::Core() ? Vodevudu::Core()->GetCanvas() : nullptr;
    return canvas ? &canvas->Object() : nullptr;
}

/// As the dashboards know it, with dots between the namespaces.
std::string FullTypeName(const PopUpBase& popUp) {
    std::string name = Engine::TypeName(typeid(popUp));
    // Each pass turns the next "::" into one dot: "A::B::C", "A.B::C", "A.B.C".
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace

REGISTER_COMPONENT(PopUpBase);

void PopUpBase::Describe(Engine::Fields<PopUpBase>& fields) {
    fields.Operation("Close", &PopUpBase::Close).Operation("OnClosedPopUpPressed", &PopUpBase::OnClosedPopUpPressed);
}

int PopUpBase::NumPopupsActive() {
    return OpenPopUps::Get().count;
}

Engine::SceneObject& PopUpBase::InstantiateOnCanvas(const Engine::Template& popUp) {
    return popUp.Instantiate(CanvasObject());
}

bool PopUpBase::Present(Engine::SceneObject* instance, PopUpBase* popUp, Engine::Action closedCallback) {
    Engine::SceneObject* canvas = CanvasObject();
    if (!canvas || !popUp) {
        // Without a canvas, or when the instance lacks the pop-up component, the new object must
        // not be left behind.
        if (instance) instance->Destroy();
        return false;
    }
    instance->SetParent(canvas, Engine::Keep::LocalPose);
    instance->SetSiblingIndex(canvas->ChildCount());
    // Goes out before the pop-up is counted, so a listener sees `NumPopupsActive` without it.
    CoreEvents::SendPopupShownEvent(*popUp);
    popUp->InitialiseBase(std::move(closedCallback));
    return true;
}

void PopUpBase::InitialiseBase(Engine::Action closedCallback) {
    m_closedcallback = std::move(closedCallback);
    // A second call replaces the callback but does not count or subscribe again.
    if (std::exchange(m_counted, true)) return;
    m_uiAnimator = Object().GetComponent<UIAnimator>();
    Events::UIEvents::SendPopUpShownEvent(++OpenPopUps::Get().count);
    CoreEvents::Get().SystemBackPressed.Add(this, &PopUpBase::HandleBackPressed);
}

void PopUpBase::Close() {
    if (AudioAccess* audio = Vodevudu::Audio()) audio->PlaySFX(audio->AudioSoundList().ButtonNegative);
    // When `PlayAnimation` returns false, no outro will call `Finish`, so it is called here.
    if (!m_uiAnimator || !m_uiAnimator->PlayAnimation(ANIM_OUTRO, Engine::Bind(this, &PopUpBase::Finish))) Finish();
    // The key is swapped for `NO_SCHEMA`, so a second `Close` does not close the event again.
    if (GetSchema())
        Vodevudu::Analytics()->CloseEventWithKey<PlayerPopupSchema>(std::exchange(m_analyticSchemaKey, NO_SCHEMA));
}

void PopUpBase::Finish() {
    Object().Destroy();
    Engine::CallOnce(m_closedcallback);
}

void PopUpBase::OnClosedPopUpPressed() {
    // Set before `Close`, which ends the event; a type that was set earlier is kept.
    if (PlayerPopupSchema* schema = GetSchema(); schema && !schema->HasSetCloseType()) schema->SetCloseType("Close");
    Close();
}

void PopUpBase::HandleBackPressed() {
    // With two or more pop-ups open, the back button closes none of them.
    if (NumPopupsActive() == 1 && AllowHardBackButtonPress()) Close();
}

void PopUpBase::CreateSchema() {
    if (m_analyticSchemaKey >= 0 || !Vodevudu::Analytics()) return;
    m_analyticSchemaKey =
        Vodevudu::Analytics()->AddEventWithKey(std::make_shared<PlayerPopupSchema>(FullTypeName(*this)));
}

PlayerPopupSchema* PopUpBase::GetSchema() {
    if (m_analyticSchemaKey < 0) return nullptr;
    const auto schema = Vodevudu::Analytics()->GetOrJoinEventWithKey<PlayerPopupSchema>(m_analyticSchemaKey);
    if (schema) schema->SetPopupType(FullTypeName(*this));
    return schema.get();
}

void PopUpBase::OnDestroyed() {
    BaseBehaviour::OnDestroyed();
    CoreEvents::SendPopupClosedEvent(*this);
    // An instance that `Present` rejected was not counted, so it must not lower the number.
    if (m_counted) Events::UIEvents::SendPopUpShownEvent(--OpenPopUps::Get().count);
}

}  // namespace TQCore::UI
