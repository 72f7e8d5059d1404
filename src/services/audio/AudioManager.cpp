#include "services/audio/AudioManager.h"

#include <fmt/format.h>

#include "core/analytics/events/PlayerSchemas.h"
#include "core/events/AdEvents.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "core/scene/CoroutineHelper.h"
#include "engine/audio/AudioMixer.h"
#include "services/audio/AudioChannel.h"

namespace TQAudio {

using TQCore::Vodevudu;
using TQCore::SaveData::BucketAudio;

void AudioManager::Initialise(Engine::Handle<IDelegate> delegate) {
    m_delegate = std::move(delegate);
    auto& ads = TQAds::Ads::AdEvents::Get();
    ads.AdStartedShow.Add(this, [this] { MakeAudible({.music = false, .sfx = false}); });
    ads.AdShown.Add(this, [this](const std::string& /*location*/) { UpdateChannels(); });
    ads.AdFailedShow.Add(this, &AudioManager::UpdateChannels);
    if (!m_delegate) return;

    CreateChannels();
    m_musicEnabled = Vodevudu::Core()->GetBool(BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Vodevudu::Core()->GetBool(BucketAudio::SFX_ENABLED, true);
    UpdateChannels();
}

void AudioManager::CreateChannels() {
    for (const auto& group : m_delegate->GetAudioMixer().Groups()) {
        auto& object = Engine::SceneObject::Create(fmt::format("{} Channel ({})", group->name, m_channels.size()));
        object.KeepAcrossLoads();
        m_channels.emplace_back(&object.AddComponent<AudioChannel>())->Init(group);
    }
}

void AudioManager::Play(const Clip& clip, int channel, uint64_t delay, bool force, bool looping,
                        std::function<void()> callback, float pitch) {
    if (HasChannel(channel)) {
        GetChannel(channel).Play(clip, delay, force, looping, std::move(callback), pitch);
    } else if (clip.audioClip) {
        Engine::AudioSource::PlayClipOnce(clip.audioClip);
    }
}

void AudioManager::PlayOneShot(const Clip& clip, int channel, float volume, float pitch) {
    if (HasChannel(channel)) {
        GetChannel(channel).PlayOneShot(clip, volume, pitch);
    } else if (clip.audioClip) {
        Engine::AudioSource::PlayClipOnce(clip.audioClip);
    }
}

void AudioManager::Stop(int channel) {
    if (HasChannel(channel)) GetChannel(channel).Stop();
}

Engine::AudioSource& AudioManager::GetAudioSourceForChannel(int channel) const {
    return GetChannel(channel).GetAudioSource();
}

void AudioManager::SetLooping(int channel, bool looping) {
    GetChannel(channel).SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    Engine::AudioSource& source = GetAudioSourceForChannel(channel);
    if (time > 0) {
        TQCore::Utils::CoroutineHelper::Run(AudioChannel::RampVolume(&source, volume, time));
    } else {
        source.SetVolume(volume);
    }
}

void AudioManager::PauseChannel(int channel, float time) {
    GetChannel(channel).Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    GetChannel(channel).Unpause(time);
}

const AudioSoundList& AudioManager::AudioSoundList() const {
    return m_delegate ? m_delegate->GetAudioSoundList() : TQAudio::AudioSoundList::Silent();
}

void AudioManager::SetSwitch(bool& flag, bool enabled, const char* system) {
    flag = enabled;
    UpdateChannels();
    Vodevudu::Core()->SetBool(BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Vodevudu::Core()->SetBool(BucketAudio::SFX_ENABLED, m_sfxEnabled);
    TQAnalytics::Analytics::ReportToggle(system, enabled);
}

void AudioManager::MakeAudible(Audible audible) {
    if (!m_delegate) return;
    const std::string& withMusic = audible.sfx ? m_delegate->GetAllSnapshot() : m_delegate->GetMusicSnapshot();
    const std::string& withoutMusic = audible.sfx ? m_delegate->GetSFXSnapshot() : m_delegate->GetNoneSnapshot();
    m_delegate->GetAudioMixer().TransitionTo(audible.music ? withMusic : withoutMusic);
}

}  // namespace TQAudio
