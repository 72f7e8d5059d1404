/*
 * Checks the audio service by listening to its result: the tests play sounds and measure the level
 * of the mix, or read the volume of a source while time moves on. They cover the music and effects
 * switches, silence during ads, callbacks, fades and channels that do not exist. The last test
 * measures the shipped sound files themselves.
 */
#include <set>

#include "core/events/AdEvents.h"
#include "core/facade/access/AudioAccess.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "services/ServiceTest.h"
#include "services/audio/AudioChannel.h"
#include "support/Sound.h"

namespace TQAudio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TQAds::Ads::AdEvents;

class AudioTest : public Testing::ServiceTest {
protected:
    static constexpr int CHANNELS = 6;

    static TQCore::AudioAccess& Audio() { return *Vodevudu::Audio(); }

    /// The channels on which a sound reaches the mix.
    std::vector<int> AudibleChannels() {
        // Opened once and then kept, since a later call finds it.
        if (!Engine::FindState<Engine::AudioOutput>()) Engine::AudioOutput::OpenLoopback();
        std::vector<int> audible;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            Audio().PlayOneShotSFX(Sounds().Ring, 1, channel);
            // The sound needs a step to reach the mix. It is stopped after the measurement, so
            // that it is not heard in the reading for the next channel.
            Step();
            if (Testing::MixLevel() > 1e-4f) audible.push_back(channel);
            Audio().Stop(channel);
        }
        return audible;
    }
};

TEST_F(AudioTest, EachSwitchSilencesItsChannelsAndIsRemembered) {
    Start();
    EXPECT_THAT(AudibleChannels(), ElementsAre(0, 1, 2, 3, 4, 5));
    Audio().SetSFXEnabled(false);
    EXPECT_THAT(AudibleChannels(), ElementsAre(0, 1));
    Audio().SetMusicEnabled(false);
    EXPECT_THAT(AudibleChannels(), IsEmpty());
    Audio().SetSFXEnabled(true);
    Restart();
    // Channel 1 follows the music switch and channels 2 to 5 the effects switch. Channel 0 falls
    // silent just when both are off, so here 1 alone is missing.
    EXPECT_THAT(AudibleChannels(), ElementsAre(0, 2, 3, 4, 5));
    EXPECT_THAT(Logged("player_interaction", "app_action_context"),
                ElementsAre("Audio SFX", "Audio Music", "Audio SFX"));
    EXPECT_THAT(Logged("player_interaction", "app_action_value"), ElementsAre(0, 0, 1));
}

TEST_F(AudioTest, AnAdSilencesEverythingUntilItEndsOrFails) {
    Start();
    // Switched off beforehand to show that the end of an ad brings back what the switches allow
    // and no more.
    Audio().SetMusicEnabled(false);
    for (const Engine::Action& end : {Engine::Action([] { AdEvents::SendAdShownEvent("anywhere"); }),
                                      Engine::Action(AdEvents::SendAdFailedShowEvent)}) {
        AdEvents::SendAdStartedShowEvent();
        EXPECT_THAT(AudibleChannels(), IsEmpty());
        end();
        EXPECT_THAT(AudibleChannels(), ElementsAre(0, 2, 3, 4, 5));
    }
}

TEST_F(AudioTest, AnUnforcedPlayYieldsAndAStoppedClipStillCallsBack) {
    StayInFirstScene();
    Start();
    std::string calls;
    Audio().PlaySFX(Sounds().Ring, {.callback = [&] { calls += "first"; }});
    // The channel is busy and this play is not forced, so it gives way and its callback does not
    // come.
    Audio().PlaySFX(Sounds().Talk, {.force = false, .callback = [&] { calls += "second"; }});
    Audio().Stop(CHANNEL_SFX);
    // Stops a tenth of a second before the clip's full length: the callback keeps to that time
    // even though the sound was stopped.
    RunFor(Testing::Seconds(Sounds().Ring.audioClip->Length() - 0.1));
    EXPECT_EQ(calls, "");
    RunFor(1s);
    EXPECT_EQ(calls, "first");
}

TEST_F(AudioTest, ChannelsFadeAndResume) {
    Start();
    AudioChannel& channel = Audio().GetChannel(CHANNEL_MUSIC);
    const Engine::AudioSource& source = channel.GetAudioSource();
    Audio().PlayMusic(Sounds().MusicMain, {.looping = true});
    Audio().SetChannelVolume(CHANNEL_MUSIC, 1);
    Audio().SetChannelVolumeInTime(CHANNEL_MUSIC, 0.2f, 2);
    RunFor(1s);
    // Halfway from 1 to 0.2 is 0.6, with some tolerance for the length of a step. Once the two
    // seconds are over, the target must be met exactly.
    EXPECT_NEAR(source.Volume(), 0.6f, 0.02f);
    RunFor(1.1s);
    EXPECT_EQ(source.Volume(), 0.2f);

    for (const float pauseTime : {0.0f, 0.5f}) {
        channel.Pause(pauseTime);
        RunFor(1s);
        EXPECT_FALSE(source.IsPlaying());
        channel.Unpause(0.5f);
        RunFor(1s);
        EXPECT_TRUE(source.IsPlaying());
        // Unpausing fades up to full volume, not to the 0.2 that was set before the pause.
        EXPECT_EQ(source.Volume(), 1);
    }
}

TEST_F(AudioTest, AnUnknownChannelPlaysOutsideTheMixer) {
    Start();
    Engine::AudioOutput::OpenLoopback();
    Audio().SetSFXEnabled(false);
    // The channels run from 0 to 5, so 6 is one past the last. The effects switch does not silence
    // it, and neither the empty sound nor the Stop() below keeps it from being heard.
    Audio().PlayOneShotSFX(Sounds().Ring, 1, CHANNELS);
    Audio().PlayOneShotSFX({}, 1, CHANNEL_ONESHOT);
    Audio().Stop(CHANNELS);
    Step();
    EXPECT_GT(Testing::MixLevel(), 0.01f);
    EXPECT_THROW(Audio().SetChannelVolume(CHANNELS, 1), std::out_of_range);
}

TEST_F(AudioTest, TheShippedSoundsAreCleanDistinctAndEquallyLoud) {
    // A tenth of a second, counted in samples.
    constexpr size_t WINDOW = Engine::AudioOutput::SAMPLE_RATE / 10;
    StartWithoutScene();
    const auto list = Engine::Assets::Get().Document("Audio/SoundList");
    std::set<std::vector<int16_t>> distinct;
    for (const auto& [name, entry] : *list->If<Platform::JsonTable>()) {
        SCOPED_TRACE(name);
        const auto clip = Engine::AudioClip::Load(*entry.Find("audioClip")->If<std::string>());
        // The set returns the stored copy even when the same samples are already in it. Two equal
        // sounds thus make the set smaller than the number of clips checked at the end.
        const std::vector<int16_t>& values = *distinct.insert(clip->GetSamples().values).first;
        std::vector<float> samples;
        for (const int16_t value : values) samples.push_back(value / 32768.0f);

        float loudest = 0;
        // Windows overlap by half, so a loud passage across a border is still caught. A clip
        // shorter than one window leaves the level at 0 and fails the check.
        for (size_t start = 0; start + WINDOW <= samples.size(); start += WINDOW / 2) {
            loudest = std::max(loudest, Testing::Level(std::span(samples).subspan(start, WINDOW)));
        }
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_NEAR(loudest, 0.24f, 0.04f);
        EXPECT_LT(std::max(-low, high), 0.9f);
        EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.02f) << "it would click";
    }
    // The division gives the number of clips as long as AudioSoundList has no members but clip
    // references.
    EXPECT_EQ(distinct.size(), sizeof(AudioSoundList) / sizeof(AudioClipReference));
}

}  // namespace
}  // namespace TQAudio
