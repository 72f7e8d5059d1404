/*
 * Binds the sounds' members to the string names they go by in `Engine::Fields`, and hands out the
 * sound list in use. Callers go through `Sounds()`, which asks the audio service for its list and
 * falls back on one shared list without clips while there is no service.
 */
#include "core/audio/AudioSoundList.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/assets/Fields.h"

namespace TQAudio {

void AudioClipReference::Describe(Engine::Fields<AudioClipReference>& fields) {
    // The strings stand apart from the C++ names: renaming a member leaves the name in `fields` as
    // it was, and changing a string changes the name that is looked up.
    fields.Field("audioClip", &AudioClipReference::audioClip).Field("volume", &AudioClipReference::volume);
}

void AudioSoundList::Describe(Engine::Fields<AudioSoundList>& fields) {
    // A sound is known to `fields` through its entry here, so a new member of the struct also
    // needs a line in this chain.
    fields.Field("Pistol", &AudioSoundList::Pistol)
        .Field("Shotgun", &AudioSoundList::Shotgun)
        .Field("BarrelExplosion", &AudioSoundList::BarrelExplosion)
        .Field("Logs", &AudioSoundList::Logs)
        .Field("RiotShieldHit", &AudioSoundList::RiotShieldHit)
        .Field("WallHit", &AudioSoundList::WallHit)
        .Field("Draw", &AudioSoundList::Draw)
        .Field("Pompopom", &AudioSoundList::Pompopom)
        .Field("WinFanfare", &AudioSoundList::WinFanfare)
        .Field("Ring", &AudioSoundList::Ring)
        .Field("Gems", &AudioSoundList::Gems)
        .Field("NewUnlock", &AudioSoundList::NewUnlock)
        .Field("Hit_1", &AudioSoundList::Hit_1)
        .Field("Hit_2", &AudioSoundList::Hit_2)
        .Field("Hit_3", &AudioSoundList::Hit_3)
        .Field("Hit_4", &AudioSoundList::Hit_4)
        .Field("Hit_5", &AudioSoundList::Hit_5)
        .Field("Hit_6", &AudioSoundList::Hit_6)
        .Field("ButtonPositive", &AudioSoundList::ButtonPositive)
        .Field("ButtonNegative", &AudioSoundList::ButtonNegative)
        .Field("AutoButton", &AudioSoundList::AutoButton)
        .Field("MusicMain", &AudioSoundList::MusicMain)
        .Field("MusicMenu", &AudioSoundList::MusicMenu)
        .Field("UpgradeButton", &AudioSoundList::UpgradeButton)
        .Field("Talk", &AudioSoundList::Talk)
        .Field("NewRecord", &AudioSoundList::NewRecord)
        .Field("PrizeBoxCoins", &AudioSoundList::PrizeBoxCoins)
        .Field("PrizeBoxTopReward", &AudioSoundList::PrizeBoxTopReward)
        .Field("PrizeBoxKeyUnlocked", &AudioSoundList::PrizeBoxKeyUnlocked)
        .Field("ProgressRewardTargetHit", &AudioSoundList::ProgressRewardTargetHit)
        .Field("CoinWidgetTallyUp", &AudioSoundList::CoinWidgetTallyUp)
        .Field("CoinWidgetTallyDown", &AudioSoundList::CoinWidgetTallyDown);
}

const AudioSoundList& AudioSoundList::Silent() {
    // Built by the first call and kept until the program ends, so the returned reference stays
    // valid. Its members keep their defaults, a null clip and volume 1.
    static const AudioSoundList silent;
    return silent;
}

const AudioSoundList& Sounds() {
    // `Audio()` can be null, and the fallback spares callers that test. Ask again for each sound
    // rather than keep the reference: one taken before the service exists goes on naming the
    // silent list.
    const auto* audio = TQCore::Vodevudu::Audio();
    return audio ? audio->AudioSoundList() : AudioSoundList::Silent();
}

}  // namespace TQAudio
