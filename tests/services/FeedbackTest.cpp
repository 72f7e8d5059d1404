/*
 * Checks the click and the haptic pulse that the app adds to button presses, and the bursts that
 * code asks for. The tests count pulses through the app fixture and read the sound channel
 * directly. Pulse counts run on through a test, so they are compared with an earlier count or as a
 * running total.
 */
#include "core/facade/access/AudioAccess.h"
#include "core/facade/access/HapticsAccess.h"
#include "services/ServiceTest.h"
#include "services/audio/AudioChannel.h"

namespace {

using ::testing::ElementsAre;
using TQHaptics::Haptics::HapticType;

using Feedback = Testing::ServiceTest;

TEST_F(Feedback, AButtonClicksAndPulsesUnlessItsTagSaysOtherwise) {
    Start();
    Engine::SceneObject& canvas = Spawn(R"({"components": {"Canvas": {"sortingOrder": 30000}},
                                            "children": [{"template": "UI/Button", "name": "Probe"}]})");
    const Engine::AudioSource& effects = Vodevudu::Audio()->GetChannel(TQAudio::CHANNEL_SFX).GetAudioSource();
    for (const auto& [tag, clicks, pulses] :
         {std::tuple{"", true, 1}, {"DontTriggerAutoButtonSound", false, 1}, {"DontTriggerHaptic", true, 0}}) {
        canvas.Find("Probe")->SetTag(tag);
        // A click still sounding from the previous row would otherwise pass for one from this
        // press.
        Vodevudu::Audio()->Stop(TQAudio::CHANNEL_SFX);
        const int before = HapticPulses();
        Press("Probe");
        EXPECT_EQ(effects.IsPlaying(), clicks) << tag;
        EXPECT_EQ(HapticPulses() - before, pulses) << tag;
    }
}

TEST_F(Feedback, ABurstCompletesWhetherOrNotItMayPulse) {
    Start();
    // With scaled time at a standstill, a burst can finish only if it runs on real time.
    Engine::Time::SetTimeScale(0);
    int completed = 0;
    for (const bool enabled : {true, false}) {
        Vodevudu::Haptics()->SetEnabled(enabled);
        Vodevudu::Haptics()->TriggerBurst(3, 0.2f, HapticType::HEAVY, true, [&] { ++completed; });
        // The first burst pulses at once and reaches 3 within the 0.7 s, with 0.2 s between
        // pulses. The disabled one adds none, so the total stays 3, but its callback still runs.
        EXPECT_EQ(HapticPulses(), enabled ? 1 : 3);
        RunFor(0.7s);
    }
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(HapticPulses(), 3);
    EXPECT_THAT(Logged("player_interaction", "app_action_value"), ElementsAre(1, 0));
    Restart();
    EXPECT_FALSE(Vodevudu::Haptics()->GetEnabled());
}

TEST_F(Feedback, ASmallDeviceNeverPulses) {
    m_deviceFacts.memoryMegabytes = 1023;
    Start();
    Vodevudu::Haptics()->Trigger(HapticType::LIGHT);
    EXPECT_FALSE(Vodevudu::Haptics()->GetSupported());
    EXPECT_EQ(HapticPulses(), 0);
}

}  // namespace
