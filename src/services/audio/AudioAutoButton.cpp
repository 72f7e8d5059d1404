#include "services/audio/AudioAutoButton.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/scene/loop/Input.h"
#include "engine/ui/EventSystem.h"

REGISTER_COMPONENT(AudioAutoButton);

void AudioAutoButton::LateUpdate() {
    auto* audio = TQCore::Vodevudu::Audio();
    if (!Engine::Input::PointerPressed() || !audio || !audio->SFXEnabled()) return;
    const Engine::SceneObject* button = Engine::EventSystem::Get().SelectedObject();
    if (button && button->Tag() != DONT_TRIGGER_AUTO_SOUND_TAG) audio->PlayOneShotSFX(TQAudio::Sounds().AutoButton);
}
