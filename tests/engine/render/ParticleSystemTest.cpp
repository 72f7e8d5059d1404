/*
 * Runs particle effects for set times and checks how many particles they emit, when they end, and
 * that they draw nothing from the game's random numbers.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using Particles = Testing::EngineTest;

TEST_F(Particles, EmitAsManyAtAnyFrameRateAndLeaveTheGamesRandomNumbersAlone) {
    Random::Seed(1);
    const float first = Random::Value();
    Random::Seed(1);
    for (const double rate : {7.0, 60.0}) {
        m_frameRate = rate;
        const SceneObject& effect = Spawn(R"({"components": {"ParticleSystem": {
            "delay": 0.2, "burst": 5, "bursts": [{"time": 0.5, "count": 3}], "rate": 10.5, "lifetime": 9}}})");
        RunFor(2s);
        // Burst and later burst give 5 + 3, and 10.5 a second gives 10 whole particles in one
        // second. The lifetime of 9 keeps them alive to be counted.
        EXPECT_EQ(effect.GetComponent<ParticleSystem>()->Particles().size(), 18u) << rate;
    }
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(Particles, AnEffectEndsAfterItsLastSystemAndCanBePlayedAgain) {
    SceneObject& effect = Spawn(R"({
        "components": {"ParticleSystem": {"duration": 0.1, "endAction": "Deactivate", "unscaledTime": true}},
        "children": [{"components": {"ParticleSystem": {"duration": 0.1, "burst": 1, "unscaledTime": true}}}]})");
    Time::SetTimeScale(0);
    for (int shot = 0; shot < 2; ++shot) {
        effect.SetActive(true);
        // The parent's 0.1 seconds are long over, but the child's particle still holds the effect
        // active.
        RunFor(0.8s);
        EXPECT_TRUE(effect.IsActiveSelf());
        RunFor(0.4s);
        EXPECT_FALSE(effect.IsActiveSelf());
    }
}

}  // namespace
}  // namespace Engine
