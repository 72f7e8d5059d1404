/*
 * Polls the keyboard each frame and opens the debug page from its template.
 */
#include "game/debug/ProjectDebugPageCreator.h"

#include "core/ui/PopUpBase.h"
#include "engine/scene/loop/Input.h"

namespace Trackmire {

REGISTER_COMPONENT(ProjectDebugPageCreator);

void ProjectDebugPageCreator::Describe(Engine::Fields<ProjectDebugPageCreator>& fields) {
    fields.Field("debugPage", &ProjectDebugPageCreator::m_debugPage);
}

void ProjectDebugPageCreator::Update() {
    // While m_shown holds a page, another press opens no second one. A release build returns
    // before it reads the key.
    if (!DEBUG_BUILD || m_shown || !Engine::Input::KeyPressed(Engine::Key::F12)) return;
    if (auto* page = TQCore::UI::PopUpBase::ShowPopup(m_debugPage)) m_shown = &page->Object();
}

}  // namespace Trackmire
