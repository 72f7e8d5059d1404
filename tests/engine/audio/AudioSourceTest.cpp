/*
 * Checks audio playback by timing it without a device and by measuring the mix that a loopback
 * output renders. Test tones have a known pitch and level, so loudness and frequency can be
 * compared with simple arithmetic. Source changes are followed by a Step or RunFor before the mix
 * is measured, except where a pause or stop must act at once.
 */
#include "engine/audio/AudioSource.h"

#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace Engine {
namespace {

using Testing::MixLevel;

constexpr int RATE = AudioOutput::SAMPLE_RATE;
constexpr float SILENT = 1e-4f;

std::shared_ptr<AudioClip> Tone(double hertz, double seconds) {
    std::vector<int16_t> values(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < values.size(); ++i) {
        // An amplitude of 8000 is about a quarter of the 16-bit range, so two tones together stay
        // clear of clipping.
        values[i] = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / RATE));
    }
    return AudioClip::FromSamples({.values = std::move(values)});
}

class Sound : public Testing::EngineTest {
protected:
    AudioSource& m_source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(Sound, PlaybackKeepsRealTimeWithoutADevice) {
    Time::SetTimeScale(0);
    m_source.SetClip(Tone(440, 1));
    m_source.SetPitch(2);
    // The delay is in samples, so RATE means one second. At pitch 2 the one-second tone lasts 0.5,
    // ending at 1.5 seconds of unpaused time: still playing at 1.45, over at 1.6.
    m_source.Play(RATE);
    RunFor(1.25s);
    m_source.Pause();
    RunFor(5s);
    m_source.UnPause();
    RunFor(0.2s);
    EXPECT_TRUE(m_source.IsPlaying());
    RunFor(0.15s);
    EXPECT_FALSE(m_source.IsPlaying());
}

TEST_F(Sound, ALoopSoundsUntilItIsStopped) {
    AudioOutput::OpenLoopback();
    // 0.02 seconds at 400 hertz is exactly 8 cycles, so the loop joins without a jump.
    m_source.SetClip(Tone(400, 0.02));
    m_source.SetLoop(true);
    m_source.Play(RATE / 2);
    RunFor(0.4s);
    EXPECT_LT(MixLevel(), SILENT) << "during the delay";
    RunFor(2s);
    const float level = MixLevel();
    EXPECT_GT(level, 0.1f);

    m_runtime->Pause(true);
    EXPECT_LT(MixLevel(), SILENT) << "while the app is paused";
    m_runtime->Pause(false);
    EXPECT_NEAR(MixLevel(), level, 0.005f);
    m_source.Stop();
    EXPECT_LT(MixLevel(), SILENT);
}

TEST_F(Sound, PitchScalesTheFrequency) {
    AudioOutput& output = AudioOutput::OpenLoopback();
    m_source.PlayOneShot(Tone(400, 2));
    // Set after the one-shot was started, yet it must apply to it: 400 * 1.5 = 600 cycles a
    // second.
    m_source.SetPitch(1.5f);
    Step();
    output.Render(0.05);
    const std::vector<float> mix = output.Render(1);
    int cycles = 0;
    // A rise through zero happens once per cycle.
    for (size_t i = 1; i < mix.size(); ++i) cycles += mix[i - 1] < 0 && mix[i] >= 0;
    EXPECT_NEAR(cycles, 600, 2);
}

TEST_F(Sound, OneShotsOverlapAndGroupsScaleThem) {
    AudioOutput::OpenLoopback();
    Define("Mixer", R"({"groups": {"Master": null, "Guns": "Master"},
                        "snapshots": {"Half": {"Master": 0.5, "Guns": 0.5}, "Full": {}}})");
    AudioMixer mixer("Mixer");
    m_source.SetOutputGroup(mixer.Groups().at(1));
    m_source.PlayOneShot(Tone(400, 2));
    Step();
    const float one = MixLevel();
    m_source.PlayOneShot(Tone(700, 2));
    Step();
    const float both = MixLevel();
    // Tones of different frequencies add in power, so two equal ones are √2 times as loud, not
    // twice.
    EXPECT_NEAR(both / one, std::sqrt(2.0f), 0.02f);

    // Guns sits under Master, so Half gives 0.5 * 0.5 = 0.25. Full names no group, which puts both
    // back to 1.
    for (const auto& [snapshot, gain] : {std::pair{"Half", 0.25f}, {"Full", 1.0f}}) {
        mixer.TransitionTo(snapshot);
        Step();
        EXPECT_NEAR(MixLevel() / both, gain, 0.02f) << snapshot;
    }
}

TEST_F(Sound, SoundsThatHaveEndedGiveTheirVoicesBack) {
    AudioOutput& output = AudioOutput::OpenLoopback();
    const auto blip = Tone(400, 0.005);
    for (int i = 0; i < 400; ++i) {
        AudioSource::PlayClipOnce(blip);
        Step();
        // Each blip lasts 0.005 seconds and has ended within this 0.01. If ended sounds kept their
        // voices, the tone after the loop could find none free.
        output.Render(0.01);
    }
    m_source.PlayOneShot(Tone(400, 1));
    Step();
    EXPECT_GT(MixLevel(), 0.1f);
}

TEST_F(Sound, FaultyAssetsAreReported) {
    EXPECT_THROW(AudioClip::Load("Audio/NoSuchSound"), AssetError);
    EXPECT_THROW(AudioClip::FromSamples({.values = {1, 2, 3}, .channels = 2}), std::invalid_argument);
    // Guns comes before the parent it names, and that order is refused.
    Define("Orphan", R"({"groups": {"Guns": "Master", "Master": null}})");
    EXPECT_THROW(AudioMixer("Orphan"), AssetError);
    Define("Typo", R"({"groups": {"Master": null}, "snapshots": {"None": {"Mastre": 0}}})");
    EXPECT_THROW(AudioMixer("Typo"), AssetError);
}

}  // namespace
}  // namespace Engine
