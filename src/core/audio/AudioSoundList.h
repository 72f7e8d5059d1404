/*
 * Declares the set of sounds as one plain struct with a clip reference for each name, so that a
 * misspelt sound fails to compile instead of failing a lookup at run time. `Describe` exposes the
 * same members by string, and `Sounds()` is the way to reach the list in use.
 */
#pragma once

#include "core/audio/AudioClipReference.h"

namespace TQAudio {

/// The game's named sounds.
struct AudioSoundList {
    static void Describe(Engine::Fields<AudioSoundList>& fields);
    /// A list without any clip.
    static const AudioSoundList& Silent();

    // A member that is never filled in keeps a null clip and volume 1, so it is silent without any
    // special case.
    AudioClipReference Pistol;
    AudioClipReference Shotgun;
    AudioClipReference BarrelExplosion;
    AudioClipReference Logs;
    AudioClipReference RiotShieldHit;
    AudioClipReference WallHit;
    AudioClipReference Draw;
    AudioClipReference Pompopom;
    AudioClipReference WinFanfare;
    AudioClipReference Ring;
    AudioClipReference Gems;
    AudioClipReference NewUnlock;
    // The six hits are separate members and not an array, so picking one by number takes a switch
    // or a table of member pointers.
    AudioClipReference Hit_1;
    AudioClipReference Hit_2;
    AudioClipReference Hit_3;
    AudioClipReference Hit_4;
    AudioClipReference Hit_5;
    AudioClipReference Hit_6;
    AudioClipReference ButtonPositive;
    AudioClipReference ButtonNegative;
    AudioClipReference AutoButton;
    AudioClipReference MusicMain;
    AudioClipReference MusicMenu;
    AudioClipReference UpgradeButton;
    AudioClipReference Talk;
    AudioClipReference NewRecord;
    AudioClipReference PrizeBoxCoins;
    AudioClipReference PrizeBoxTopReward;
    AudioClipReference PrizeBoxKeyUnlocked;
    AudioClipReference ProgressRewardTargetHit;
    AudioClipReference CoinWidgetTallyUp;
    AudioClipReference CoinWidgetTallyDown;
};

/// The audio service's list, as in `Tarvok::PlayOneShotSFX(TQAudio::Sounds().Ring)`. Empty until the service starts.
const AudioSoundList& Sounds();

}  // namespace TQAudio
