/*
 * Exercises the Animator through clips written as JSON: events, tracks, transitions, cross-fades,
 * layers and faulty input. Make spawns an object with a child called Part and a ClipListener
 * beside the Animator. Clips move Part or call Hear, and the tests read the results back through
 * PartPosition and Heard. Time advances by explicit calls, so the expected positions can be worked
 * out by hand.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipListener final : public Component {
public:
    // Clip events name their call as text, and this entry is what ties "Hear" to the method.
    static void Describe(Fields<ClipListener>& fields) { fields.Operation("Hear", &ClipListener::Hear); }
    void Hear(int mark) { heard.push_back(mark); }

    std::vector<int> heard;
};
REGISTER_COMPONENT(ClipListener);

class AnimatorTest : public Testing::EngineTest {
protected:
    Animator& Make(const std::string& fields) {
        // Part starts at x = 5 and not at 0, so an offset track can be told from one that sets the
        // position.
        m_object = &Spawn(R"({"children": [{"name": "Part", "position": [5, 0, 0]}],
                              "components": {"ClipListener": {}, "Animator": )" +
                          fields + "}}");
        return *m_object->GetComponent<Animator>();
    }
    Vec3 PartPosition() const { return m_object->Child(0).LocalPosition(); }
    const std::vector<int>& Heard() const { return m_object->GetComponent<ClipListener>()->heard; }

    SceneObject* m_object = nullptr;
};

TEST_F(AnimatorTest, EventsAreCalledOnceAtAnyFrameRate) {
    for (const double rate : {0.4, 4.0, 60.0, 144.0}) {
        for (const bool loop : {false, true}) {
            Animator& animator =
                Make(std::string(R"({"start": "A", "states": {"A": {"loop": )") + (loop ? "true" : "false") + R"(,
                "events": [[0, {"call": "Hear", "argument": 0}], [0.6, {"call": "Hear", "argument": 1}],
                           [1, {"call": "Hear", "argument": 2}]]}}})");
            // All rates cover 2.5 seconds of a one-second clip. At 0.4 that is a single frame
            // crossing two loop ends, which must still call 0, 1, 2, 0, 1, 2, 0 in order.
            for (int frame = 0; frame < RoundToInt(2.5 * rate); ++frame) animator.Advance(static_cast<float>(1 / rate));
            EXPECT_EQ(Heard(), loop ? std::vector({0, 1, 2, 0, 1, 2, 0}) : std::vector({0, 1, 2})) << rate;
        }
    }
}

TEST_F(AnimatorTest, FollowsSpeedEasingAndItsClock) {
    Animator& animator = Make(R"({"states": {"A": {"tracks": {"Part.offset": [[0, 0], [1, [8, 0], "in"]]}}}})");
    animator.Play("A");
    animator.SetSpeed(0.5f);
    Time::SetTimeScale(0);
    RunFor(1s);
    EXPECT_EQ(PartPosition().x, 5);

    animator.SetUnscaled(true);
    RunFor(1s);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5, 1e-3);
    // One second at speed 0.5 reaches the middle of the clip. The "in" easing cubes that: 8 *
    // 0.125 = 1, added to the starting 5.
    EXPECT_NEAR(PartPosition().x, 6, 1e-2);

    animator.Play("A", 0, 1);
    Step();
    EXPECT_EQ(PartPosition().x, 13) << "an offset counts from where the object first stood";
}

TEST_F(AnimatorTest, TransitionsWaitForTheEndOrForParameters) {
    Animator& animator = Make(R"({"start": "Empty", "states": {
        "Empty": {"next": "Idle"},
        "Idle": {"transitions": [{"to": "Jump", "if": "jump"}, {"to": "Run", "if": "pace", "above": 2}]},
        "Jump": {"length": 0.5, "next": "Idle"}, "Run": {}}})");
    std::vector<std::string> seen;
    const auto watch = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (seen.empty() || seen.back() != animator.CurrentState().name)
                seen.push_back(animator.CurrentState().name);
        }
    };
    // A pace of exactly 2 isn't above 2, so Run has to wait for the 3 set later. The trigger is
    // set while still in Empty, keeps until Idle can use it, and is then spent, so Idle doesn't
    // jump twice.
    animator.SetFloat("pace", 2);
    animator.SetTrigger("jump");
    watch();
    animator.SetFloat("pace", 3);
    watch();
    EXPECT_THAT(seen, ElementsAre("Empty", "Idle", "Jump", "Idle", "Run"));
}

TEST_F(AnimatorTest, CrossFadesOnOneLayerWhileAnotherHolds) {
    Animator& animator =
        Make(R"({"start": "Left", "layers": [{"start": "Up", "states": {"Up": {"tracks": {"Part.y": 3}}}}],
        "states": {"Left": {"length": 2, "tracks": {"Part.x": 0}}, "Right": {"tracks": {"Part.x": 10}}}})");
    Step();
    // The fade time is a share of the current state's length: 0.5 of Left's 2 seconds is one
    // second. Half a second in, x is therefore halfway from 0 to 10.
    animator.CrossFade("Right", 0.5f);
    RunFor(0.5s);
    EXPECT_NEAR(PartPosition().x, 5, 1e-2);
    EXPECT_EQ(PartPosition().y, 3);
}

TEST_F(AnimatorTest, AClipThatHidesItsObjectCallsItsEventsAndPlaysAgain) {
    // The event falls on the very key that deactivates the object, so it must be called even
    // though the clip stops there. Reactivating plays the clip from its beginning.
    Make(R"({"start": "A", "states": {"A": {"tracks": {"active": [[0, true], [0.5, false]]},
                                            "events": [[0.5, {"call": "Hear", "argument": 7}]]}}})");
    for (int showing = 0; showing < 2; ++showing) {
        m_object->SetActive(true);
        RunFor(0.4s);
        EXPECT_TRUE(m_object->IsActiveSelf());
        RunFor(0.2s);
        EXPECT_FALSE(m_object->IsActiveSelf());
    }
    EXPECT_THAT(Heard(), ElementsAre(7, 7));
}

TEST_F(AnimatorTest, MistakesAreReportedOnce) {
    Animator& animator =
        Make(R"({"start": "A", "states": {"A": {"tracks": {"Ghost.x": 1, "Part.fill": 1, "Part.y": 2}}}})");
    animator.Play("B");
    Step(3);
    // Three steps apply the faulty tracks three times but log each once. An unknown state or
    // target is only logged, whereas an unknown property makes loading throw.
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("\"B\""), HasSubstr("Ghost"), HasSubstr("Part")));
    EXPECT_THROW(Make(R"({"states": {"A": {"tracks": {"Part.wobble": 1}}}})"), AssetError);
}

}  // namespace
}  // namespace Engine
