/*
 * Steps a test engine frame by frame and checks when hooks, routines, events, scenes and input
 * take effect. Probe writes each hook it receives to one shared trace, which tests take and
 * compare with the order they expect. Routines count into a shared integer, whose reference count
 * also tells whether a routine has been freed. Taking the trace empties it, so a test sees what
 * happened since it last took it.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Input.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> s_trace;

// Leaves the trace empty, so a call whose result is dropped serves to discard the setup.
std::vector<std::string> TakeTrace() {
    return std::exchange(s_trace, {});
}

struct Probe : Component {
    void Note(const char* hook) const { s_trace.push_back(Object().Name() + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override {
        Note("destroyed");
        // onDestroyed and onHeard run a single time even if the hook comes again, unlike onUpdate,
        // which runs at every update.
        CallOnce(onDestroyed);
    }
    void Hear() {
        Note("heard");
        CallOnce(onHeard);
    }

    Action onUpdate, onDestroyed, onHeard;
};
// Lets the JSON of a spawned object or scene name this component.
REGISTER_COMPONENT(Probe);

// Counts once on starting and again after each wait. The routine owns its copy of the pointer, so
// the reference count falls back when the routine is freed.
Routine Count(std::shared_ptr<int> counter, float interval) {
    for (;;) {
        ++*counter;
        co_await WaitForSeconds(interval);
    }
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("jammed");
}

// The count goes up if inner ends normally; an exception from inner leaves here before that line.
Routine CountAfter(Routine inner, std::shared_ptr<int> counter) {
    co_await inner;
    ++*counter;
}

struct Lifetime : Testing::EngineTest {
    // The trace is global and would otherwise still hold what the previous test left.
    Lifetime() { s_trace.clear(); }
    static Probe& Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Probe>();
    }

    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

TEST_F(Lifetime, HooksRunInFrameOrder) {
    Probe& a = Make("a");
    Make("b");
    a.StartRoutine(After(NextFrame(), [&] { a.Note("routine"); }));
    a.StartRoutine(After(WaitForEndOfFrame(), [&] { a.Note("end"); }));
    // The step is long enough for one fixed update. The trace shows where the waits resume:
    // NextFrame between update and late, and WaitForEndOfFrame after late.
    m_runtime->Step(0.021);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a created", "a enabled", "b created", "b enabled", "a first", "b first", "a fixed",
                            "b fixed", "a update", "b update", "a routine", "a late", "b late", "a end"));
}

TEST_F(Lifetime, AnInactiveObjectIsCreatedWhenFirstActivated) {
    SceneObject& root = Spawn(R"({"active": false, "children": [{"name": "a", "components": {"Probe": {}}}]})");
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    for (const bool active : {true, false, true}) root.SetActive(active);
    // Creation happens once, at the first activation; later ones bring just the enabled hook.
    EXPECT_THAT(TakeTrace(), ElementsAre("a created", "a enabled", "a disabled", "a enabled"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndMayCascade) {
    const Handle a = &Make("a");
    const Handle b = &Make("b");
    Handle<Probe> late;
    // While a is being destroyed it dooms b and gains a new child. Both must be gone by the end of
    // the same step.
    a->onDestroyed = [&] {
        b->Object().Destroy();
        late = &Make("late", &a->Object());
    };
    a->Object().Destroy();
    // Destroy only marks the object, so the handle stays valid, and a still gets its late hook in
    // the coming frame.
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a || b || late);
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"a late", "b destroyed", "late destroyed"}));
    EXPECT_THROW(a->Hear(), DeadHandleError);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsHook) {
    Make("a").onUpdate = [] { throw std::runtime_error("jammed"); };
    Make("b");
    Step();
    // The throw from a's update stops neither the update of b nor a's own later hooks.
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("on a: jammed")));
}

TEST_F(Lifetime, RoutinesStartAtOnceAndEndWithTheirObject) {
    Probe& a = Make("a");
    const RoutineHandle routine = a.StartRoutine(Count(m_count, 0));
    EXPECT_EQ(*m_count, 1);
    // Disabling the component does not stop its routine: two steps take the count from 1 to 3.
    // Deactivating the object does, and activating it again does not bring the routine back.
    a.SetEnabled(false);
    Step(2);
    EXPECT_EQ(*m_count, 3);

    a.Object().SetActive(false);
    a.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(*m_count, 3);
    EXPECT_FALSE(routine.IsRunning());
    // The test's own pointer is the last one, so the routine's frame has been freed.
    EXPECT_EQ(m_count.use_count(), 1);
}

TEST_F(Lifetime, OnlyRealTimeWaitsEndWhileTimeIsFrozen) {
    Probe& a = Make("a");
    bool real = false;
    Time::SetTimeScale(0);
    a.StartRoutine(Count(m_count, 0.5f));
    a.StartRoutine(After(WaitForSecondsRealtime(1), [&] { real = true; }));
    RunFor(1s);
    EXPECT_TRUE(real);
    // The 1 is from the start of the routine; its scaled wait has not moved on.
    EXPECT_EQ(*m_count, 1);
    Time::SetTimeScale(0.5f);
    // Two seconds at half speed are one second of game time, enough for two waits of 0.5, so the
    // count goes from 1 to 3.
    RunFor(2s);
    EXPECT_EQ(*m_count, 3);
}

TEST_F(Lifetime, AnAwaitedRoutineHandsBackItsEndOrItsException) {
    Probe& a = Make("a");
    a.StartRoutine(CountAfter(After(NextFrame(), nullptr), m_count));
    a.StartRoutine(CountAfter(Throw(), m_count));
    Step();
    // Just the routine that awaited a normal end counted. The exception passed through the other
    // and was logged once.
    EXPECT_EQ(*m_count, 1);
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(Lifetime, ARaiseReachesThoseWhoListenedAndStillLive) {
    Probe &a = Make("a"), &removed = Make("removed"), &gone = Make("gone"), &added = Make("added");
    Event<> event;
    // a listens twice, and its object is inactive below, which does not keep it from hearing.
    for (Probe* listener : {&a, &removed, &gone, &a}) event.Add(listener, &Probe::Hear);
    a.Object().SetActive(false);
    a.onHeard = [&] {
        event.Remove(&removed, &Probe::Hear);
        event.Add(&added, &Probe::Hear);
        gone.Object().DestroyImmediately();
    };
    TakeTrace();
    event.Raise();
    // The raise goes by the listeners it began with: removed is still called and added is not.
    // gone is skipped because it is destroyed by the time its turn comes.
    EXPECT_THAT(TakeTrace(), ElementsAre("a heard", "gone disabled", "gone destroyed", "removed heard", "a heard"));

    // Takes away one of a's two entries, so a is heard once more.
    event.Remove(&a, &Probe::Hear);
    event.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("a heard", "added heard"));
}

TEST_F(Lifetime, ABoundCallbackDoesNothingOnceItsOwnerIsGone) {
    Probe& a = Make("a");
    // The callback is tied to its owner, so calling it after the owner's end is harmless and
    // leaves no trace.
    const Action callback = Bind(&a, &Probe::Hear);
    a.Object().Destroy();
    Step();
    TakeTrace();
    callback();
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Lifetime, NothingOutlivesTheApp) {
    struct Counter : AppState<Counter> {
        int value = 0;
    };
    Counter::Get().value = 7;
    Make("a").StartRoutine(Count(m_count, 1));
    // The restart destroys the objects, frees their routines and gives the state a fresh value.
    Restart();
    EXPECT_EQ(TakeTrace().back(), "a destroyed");
    EXPECT_EQ(Counter::Get().value, 0);
    EXPECT_EQ(m_count.use_count(), 1);
}

TEST_F(Lifetime, ScenesAppearNextFrameAndTakeTheirLooseObjectsWithThem) {
    Define("Stages/Yard", R"({"components": {"Probe": {}}, "children": [{"name": "Gun"}]})");
    Scenes& scenes = Scenes::Get();
    scenes.Load("Yard", LoadMode::Additive);
    EXPECT_FALSE(scenes.Find("Gun"));
    Step();
    const Handle firstGun = scenes.Find("Yard/Gun");
    // The gun now stands outside Yard but still belongs to the load that brought it.
    firstGun->SetParent(nullptr);

    scenes.Load("Yard", LoadMode::Additive);
    Step();
    // With two Yards loaded, the first one goes and takes its loose gun along, while the second
    // keeps its own.
    EXPECT_TRUE(scenes.Unload("Yard"));
    Step();
    EXPECT_FALSE(firstGun);
    EXPECT_TRUE(scenes.Find("Yard/Gun"));
    EXPECT_FALSE(Scenes::CanLoad("../Colors"));
}

TEST_F(Lifetime, AHeldSceneReplacesAllButKeptObjectsWhenReleased) {
    Define("Scenes/Next", R"({"children": [{"name": "New"}]})");
    const Handle old = &Make("old");
    const Handle kept = &Make("kept");
    kept->Object().KeepAcrossLoads();
    const auto load = Scenes::Get().Load("Next", LoadMode::Single);
    // Held back like this, the load stops at 0.9 and the old objects live on, however many frames
    // pass.
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done && kept && !old);
    EXPECT_EQ(Scenes::Get().Find("New")->Parent(), nullptr);
}

TEST_F(Lifetime, AClickWithinOneFrameIsDeliveredOverTwo) {
    // Press and release arrive before the same frame. The release is put off to the next one, so
    // that game code sees the pointer held for a frame.
    Input::Get().QueuePress({1, 2});
    Input::Get().QueueRelease({1, 2});
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    Step();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
}

}  // namespace
}  // namespace Engine
