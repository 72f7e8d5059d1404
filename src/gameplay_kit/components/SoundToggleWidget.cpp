/*
 * Switches music and effects to one common state, then shows the object that matches it.
 */
#include "gameplay_kit/components/SoundToggleWidget.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"

namespace TQGameplay {

REGISTER_COMPONENT(SoundToggleWidget);

void SoundToggleWidget::Describe(Engine::Fields<SoundToggleWidget>& fields) {
    fields.Field("on", &SoundToggleWidget::m_on)
        .Field("off", &SoundToggleWidget::m_off)
        .Operation("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    // The music state alone decides. With music on and effects off, a press turns both off, and
    // the next turns both on.
    const bool enable = !TQCore::Vodevudu::Audio()->MusicEnabled();
    TQCore::Vodevudu::Audio()->SetMusicEnabled(enable);
    TQCore::Vodevudu::Audio()->SetSFXEnabled(enable);
    Refresh();
}

void SoundToggleWidget::Refresh() const {
    // Read back from the audio, so the first frame shows the current setting too.
    const bool enabled = TQCore::Vodevudu::Audio()->MusicEnabled();
    m_on->SetActive(enabled);
    m_off->SetActive(!enabled);
}

}  // namespace TQGameplay
