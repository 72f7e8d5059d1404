/*
 * Switches the tutorial hint between dragging and shooting as the aim event reports whether
 * something is in line. Each hint sets the text, the hand's animation and the text's entrance
 * together. Winning deactivates the object, which in turn drops its subscriptions.
 */
#include "game/screens/play/FTUEinteractive.h"

#include "core/facade/Tarvok.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Text.h"
#include "game/stage/GameplayEvents.h"
#include "services/localisation/LocalisationKeys.h"

namespace Trackmire {

REGISTER_COMPONENT(FTUEinteractive);

void FTUEinteractive::Describe(Engine::Fields<FTUEinteractive>& fields) {
    fields.Field("text", &FTUEinteractive::m_text)
        .Field("animator", &FTUEinteractive::m_animator)
        .Field("textAnimator", &FTUEinteractive::m_textAnimator);
}

void FTUEinteractive::OnCreated() {
    GameplayEvents::Get().AimingPerson.Add(this, &FTUEinteractive::GameplayEvents_AimingPerson);
    GameplayEvents::Get().LevelComplete.Add(this, &FTUEinteractive::GameplayEvents_LevelComplete);
}

// Subscribing happens on creation and not on enabling, so activating the object again does not
// bring the listeners back.
void FTUEinteractive::OnDisabled() {
    GameplayEvents::Get().AimingPerson.RemoveAll(this);
    GameplayEvents::Get().LevelComplete.RemoveAll(this);
}

void FTUEinteractive::MoveToAim() {
    ShowHint(LocalisationKeys::Tutorial_DragToAim, ANIM_FTUEHANDSWIPE);
}

void FTUEinteractive::TapToSHoot() {
    ShowHint(LocalisationKeys::Tutorial_TapToShoot, ANIM_FTUEHANDTOUCH);
}

void FTUEinteractive::ShowHint(const char* textKey, const char* handState) {
    m_text->SetText(Tarvok::GetLocalisedText(textKey));
    m_animator->PlayAnimation(handState);
    m_textAnimator->PlayAnimation(ANIM_IN);
}

}  // namespace Trackmire
