/*
 * Exercises engine components frame by frame: waiting for a worker thread, a singleton that
 * outlives its scene, and the UI animator. Step and RunFor advance the engine, so coroutine
 * results and animation positions are checked only after the frames that produce them. The worker
 * runs on its own thread and is held by a latch, which keeps the order of events fixed.
 */
#include <latch>
#include <thread>

#include "core/scene/CoroutineHelper.h"
#include "core/scene/MonoSingleton.h"
#include "core/ui/UIAnimator.h"
#include "core/utils/WaitForThreadedTask.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using TQCore::UI::UIAnimator;

struct Manager final : TQCore::Utils::MonoSingleton<Manager> {
    // Managers use themselves while they are set up.
    void Init() override { ++Instance().inits; }

    int inits = 0;
};

// Both references are kept across suspension, so the task and the string must outlive the routine.
// The worker's exception surfaces at co_await, which is why that line sits inside the try.
Engine::Routine NoteFailureOf(const TQCore::Utils::WaitForThreadedTask& task, std::string& failure) {
    try {
        const Engine::Routine wait = task.Wait();
        co_await wait;
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
}

using ThreadedTask = Testing::EngineTest;

TEST_F(ThreadedTask, HoldsItsRoutineButNotTheFrameAndHandsOverItsFailure) {
    // The worker blocks here until count_down, so it is certain to be running during the three
    // steps below.
    std::latch released(1);
    const TQCore::Utils::WaitForThreadedTask task([&] {
        released.wait();
        throw std::runtime_error("broken");
    });
    std::string failure;
    TQCore::Utils::CoroutineHelper::Run(NoteFailureOf(task, failure));
    Step(3);
    EXPECT_TRUE(task.IsRunning());

    released.count_down();
    while (task.IsRunning()) std::this_thread::yield();
    // The worker finishing does not resume the routine by itself; a frame must pass before the
    // failure is noted.
    Step();
    EXPECT_EQ(failure, "broken");
}

using Singleton = Testing::EngineTest;

TEST_F(Singleton, IsMadeOnceOutlivesScenesAndIsNeverSetUpAgain) {
    const Engine::Handle<Manager> first = &Manager::Instance();
    EXPECT_TRUE(Manager::IsTemporaryInstance());

    Define("Scenes/Other", "{}");
    // A single load replaces the current scene, so the instance survives only if it is kept apart
    // from it.
    Engine::Scenes::Get().Load("Other", Engine::LoadMode::Single);
    Step();
    Engine::SceneObject& copy = Engine::SceneObject::Create("Copy");
    copy.AddComponent<Manager>();
    // A second component removes itself, while the object it was added to stays usable.
    EXPECT_EQ(copy.GetComponent<Manager>(), nullptr);
    EXPECT_EQ(&Manager::Instance(), first.Get());
    EXPECT_EQ(first->inits, 1);

    first->Object().DestroyImmediately();
    // Destroying the instance lets Instance make another, but Init does not run again: the fresh
    // count stays 0 instead of 1.
    EXPECT_EQ(Manager::Instance().inits, 0);
}

class UIAnimation : public Testing::EngineTest {
protected:
    // The element starts at x 100, away from the 0 to 10 of the tracks, so relative and absolute
    // movement give different results. "Unlisted" exists in the Animator but not in animStates.
    UIAnimator& m_animator = *Spawn(R"({"position": [100, 0, 0], "components": {
        "Animator": {"states": {
            "Slide": {"tracks": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}},
            "Nudge": {"tracks": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}},
            "Blend": {"tracks": {"position": [[0, [0, 0, 0]], [1, [0, 0, 0]]]}},
            "Intro": {"length": 1, "next": "Slide"},
            "Unlisted": {"length": 1}}},
        "UIAnimator": {"animStates": ["Slide", "Intro",
            {"animationName": "Nudge", "isPositionRelative": true},
            {"animationName": "Blend", "overrideFirstPosition": true}]}}})")
                                  .GetComponent<UIAnimator>();

    float X() const { return m_animator.Object().LocalPosition().x; }
};

TEST_F(UIAnimation, CallsOnlyTheLatestCallbackAndFollowsTheAnimatorsOwnMoves) {
    std::string heard;
    m_animator.PlayAnimation("Slide", [&] { heard += "replaced"; });
    m_animator.PlayAnimation("Intro", [&] { heard += "intro"; });
    // A refused animation must not take over the callback; the one for "Intro" still fires when
    // its second is up.
    EXPECT_FALSE(m_animator.PlayAnimation("Unlisted", [&] { heard += "unlisted"; }));
    RunFor(900ms);
    EXPECT_EQ(heard, "");
    RunFor(2s);
    EXPECT_EQ(heard, "intro");
    // The Animator moved on from "Intro" to "Slide" by its own next link, and the current name
    // follows without another PlayAnimation.
    EXPECT_EQ(m_animator.GetCurrentAnim(), "Slide");
}

TEST_F(UIAnimation, GoesOnWhereItWasWhenItsObjectComesBack) {
    m_animator.PlayAnimation("Slide");
    RunFor(500ms);
    m_animator.Object().SetActive(false);
    RunFor(2s);
    m_animator.Object().SetActive(true);
    Step();
    // Half of the one-second slide gives 5. The two seconds spent inactive do not count; otherwise
    // x would have reached 10.
    EXPECT_NEAR(X(), 5, 0.5);
}

TEST_F(UIAnimation, PositionsCanStartFromWhereTheElementStands) {
    m_animator.PlayAnimation("Nudge");
    RunFor(500ms);
    // The relative track is added to the starting place: 100 + 5 halfway, 100 + 10 at the end.
    EXPECT_NEAR(X(), 105, 0.5);
    RunFor(2s);
    EXPECT_FLOAT_EQ(X(), 110);

    m_animator.PlayAnimation("Blend");
    RunFor(500ms);
    // The first key is replaced by the current position, so the move runs from 110 to 0 and passes
    // 55 halfway.
    EXPECT_NEAR(X(), 55, 5);
    RunFor(2s);
    EXPECT_FLOAT_EQ(X(), 0);
}

}  // namespace
