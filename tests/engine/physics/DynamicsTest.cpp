/*
 * Checks how bodies, colliders, joints and triggers behave in the simulation, using small scenes
 * whose outcome follows from simple mechanics. Scenes are spawned from JSON and stepped at 50
 * frames a second unless a test sets another rate. A Recorder on an object writes down the
 * contacts and trigger entries it is told of, in order, and can run a hook from inside a contact.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Recorder : Component, IContactListener, ITriggerListener {
    void OnContactBegin(const Contact& contact) override {
        heard.push_back("contact " + contact.other.Name());
        if (onContact) onContact(contact);
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().Name()); }
    void OnTriggerEnter2D(Collider& other) override { heard.push_back("enter2D " + other.Object().Name()); }

    std::vector<std::string> heard;
    std::function<void(const Contact&)> onContact;
};

class DynamicsTest : public Testing::EngineTest {
protected:
    // At this rate a frame lasts 0.02 seconds, which the expected speeds below rely on.
    DynamicsTest() { m_frameRate = 50; }

    RigidBody& FloatingBall() {
        // Without gravity or angular drag, its motion changes only through what a test applies or
        // what it hits.
        return *Spawn(R"({"name": "Ball", "components": {"SphereCollider": {},
            "RigidBody": {"mass": 2, "useGravity": false, "angularDrag": 0}}})")
                    .GetComponent<RigidBody>();
    }
    SceneObject& Floor() {
        return Spawn(R"({"position": [0, -3, 0], "components": {"BoxCollider": {"size": [50, 2, 50]}}})");
    }
};

TEST_F(DynamicsTest, AMeshColliderIsItsTrianglesToRaysAndBodiesUnlessItIsConvex) {
    // A ring from 1 to 2 units out, and 1 unit thick.
    auto& ring = *Spawn(R"({"scale": 2, "components": {"MeshCollider": {"mesh": {"shape": "Torus",
        "size": [2, 0.5, 2]}}}})")
                      .GetComponent<MeshCollider>();
    const auto drop = [this](float x) {
        SceneObject& ball = Spawn(R"({"components": {"SphereCollider": {"radius": 0.3}, "RigidBody": {}}})");
        ball.SetPosition({x, 3, 0});
        Step(100);
        const float y = ball.Position().y;
        // Removed at once so that the next ball can't land on this one.
        ball.DestroyImmediately();
        return y;
    };
    EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, -UP}, 20));
    const auto onTheRing = Physics::Raycast({{1.5f, 5, 0}, -UP}, 20);
    ASSERT_TRUE(onTheRing);
    EXPECT_NEAR(onTheRing->point.y, 0.5f, 0.05f);
    EXPECT_GT(onTheRing->normal.y, 0.9f);
    // The ray starts in the middle of the tube and meets its surface from behind, which doesn't
    // count as a hit.
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, -UP}, 20)) << "hit from inside";
    // The ring's top is at 0.5 and the ball's radius is 0.3, so it rests at 0.8. Through the hole
    // it falls freely for two seconds.
    EXPECT_NEAR(drop(1.5f), 0.8f, 0.1f);
    EXPECT_LT(drop(0), -5);

    ring.SetConvex(true);
    // The convex shape closes the hole, so the ball now rests at the same height in the middle.
    EXPECT_NEAR(drop(0), 0.8f, 0.1f);
}

TEST_F(DynamicsTest, ForcesLastOneStepAndSpinIsLimited) {
    RigidBody& ball = FloatingBall();
    ball.AddForce({100, 0, 0});
    ball.AddTorque({0, 1000, 0});
    Step(10);
    // 100 / 2 * 0.02 = 1, and it stays 1 after ten steps because the force isn't applied again.
    // The far larger torque is cut off at a spin of 7.
    EXPECT_NEAR(ball.Velocity().x, 1, 1e-4);
    EXPECT_NEAR(ball.AngularVelocity().y, 7, 1e-3);

    ball.SetMaxAngularVelocity(0);
    ball.AddTorque({0, 1000, 0});
    Step(2);
    EXPECT_EQ(ball.AngularVelocity(), Vec3(0));
}

TEST_F(DynamicsTest, BodiesMoveEvenlyBetweenSteps) {
    m_frameRate = 144;
    RigidBody& ball = FloatingBall();
    // 144 units a second over 144 frames is 1 unit a frame. These frames are shorter than a 0.02
    // second step, so positions taken straight from the steps would stand still in some frames and
    // jump in others.
    ball.SetVelocity({144, 0, 0});
    Step(6);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = ball.Object().Position().x;
        Step();
        EXPECT_NEAR(ball.Object().Position().x - before, 1, 1e-2);
    }
}

TEST_F(DynamicsTest, AKinematicBodyCanBeSetLooseByItsContact) {
    Floor();
    SceneObject& post = Spawn(R"({"name": "Post", "position": [2, 0, 0], "components": {"BoxCollider": {},
        "RigidBody": {"isKinematic": true}}})");
    RigidBody& ball = FloatingBall();
    Recorder& recorder = ball.Object().AddComponent<Recorder>();
    // Changes the other body while its contact is still being reported, so SetKinematic has to
    // work from within the callback.
    recorder.onContact = [](const Contact& contact) { contact.other.GetComponent<RigidBody>()->SetKinematic(false); };
    ball.SetVelocity({4, 0, 0});
    RunFor(4s);

    EXPECT_THAT(recorder.heard, ElementsAre("contact Post"));
    EXPECT_GT(post.Position().x, 2.5);
    // The floor's top is at -3 + 1 = -2, and half the post's height on top of that gives -1.5.
    EXPECT_NEAR(post.Position().y, -1.5, 0.02);
}

TEST_F(DynamicsTest, ASleeperFallsWhenItsFloorGoes) {
    SceneObject& floor = Floor();
    SceneObject& box = Spawn(R"({"components": {"BoxCollider": {}, "RigidBody": {}}})");
    ASSERT_TRUE(RunUntil([&] { return box.GetComponent<RigidBody>()->IsSleeping(); }, 5s));
    // A sleeping body isn't moved, so losing its support has to wake it. From about -1.5 it then
    // falls nearly 5 units in a second.
    floor.Destroy();
    RunFor(1s);
    EXPECT_LT(box.Position().y, -5);
}

TEST_F(DynamicsTest, AHingeKeepsToItsLimits) {
    // Angles are read from 0 to 360, so the lower limit of -10 shows up as 350.
    for (const auto& [torque, limit] : {std::pair{30.0f, 80.0f}, {-30.0f, 350.0f}}) {
        Restart();
        SceneObject& arm = *Spawn(R"({"name": "Post", "components": {"SphereCollider": {"radius": 0.1},
            "RigidBody": {"isKinematic": true}}, "children": [{"name": "Arm", "components": {
                "BoxCollider": {"center": [0, 0, 1]}, "RigidBody": {"useGravity": false},
                "Joint": {"kind": "Hinge", "connectedBody": "Post", "axis": [0, 1, 0], "hingeLimits": [-10, 80]}}}]})")
                                .Find("Arm");
        for (int step = 0; step < 100; ++step) {
            // Applied anew for every step, since a torque lasts for one.
            arm.GetComponent<RigidBody>()->AddTorque(UP * torque);
            Step();
        }
        EXPECT_NEAR(arm.EulerAngles().y, limit, 3);
        // The arm must stay attached to the post at the origin while it is pushed against its
        // limit.
        EXPECT_LT(glm::length(arm.Position()), 0.08);
    }
}

TEST_F(DynamicsTest, TriggersHearEachEntryOnceWithoutAnyBody) {
    SceneObject& wall = Spawn(R"({"name": "Wall", "components": {"BoxCollider": {}}})");
    Spawn(R"({"name": "Card", "position": [0, 0, 40], "components": {"BoxCollider2D": {}}})");
    Recorder& solid = Spawn(R"({"components": {"SphereCollider": {"isTrigger": true}}})").AddComponent<Recorder>();
    Recorder& flat = Spawn(R"({"components": {"CircleCollider2D": {"isTrigger": true}}})").AddComponent<Recorder>();
    // The wall touches the sphere while x is below 1. It is inside at 0 and 0.1, out at 3 and back
    // at 0.5, which makes two entries.
    for (const float x : {0.0f, 0.1f, 3.0f, 0.5f}) {
        wall.SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(solid.heard, ElementsAre("enter Wall", "enter Wall"));
    // The 2D trigger ignores depth and finds the card 40 units away, but takes no notice of the 3D
    // wall passing over it.
    EXPECT_THAT(flat.heard, ElementsAre("enter2D Card"));
}

}  // namespace
}  // namespace Engine
