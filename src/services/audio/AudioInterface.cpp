#include "services/audio/AudioInterface.h"

#include "engine/Engine.h"

namespace TQAudio::Interface {

REGISTER_COMPONENT(AudioInterface);

void AudioInterface::Describe(Engine::Fields<AudioInterface>& fields) {
    fields.Field("audioMixer", &AudioInterface::LoadMixer)
        .Field("allSnapshot", &AudioInterface::m_allSnapshot)
        .Field("noneSnapshot", &AudioInterface::m_noneSnapshot)
        .Field("musicSnapshot", &AudioInterface::m_musicSnapshot)
        .Field("sfxSnapshot", &AudioInterface::m_sfxSnapshot)
        .Field("audioSoundList", &AudioInterface::m_audioSoundList);
}

}  // namespace TQAudio::Interface
