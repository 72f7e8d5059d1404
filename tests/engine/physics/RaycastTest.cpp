/*
 * Casts rays at colliders spawned from JSON and compares the hits with values worked out by hand,
 * then measures how far two colliders overlap. No frame is stepped between a change and the query
 * after it, so a spawn, a move or a new mesh must count at once. Bounce turns a hit into the next
 * ray, which carries any error of one cast into the next.
 */
#include "engine/physics/Physics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RaycastTest : public Testing::EngineTest {};

// The new ray starts exactly on the surface, with no offset along the normal, so the next cast
// must not report the face it leaves.
Ray Bounce(const Ray& ray, const RayHit& hit) {
    return {hit.point, glm::reflect(ray.direction, hit.normal)};
}

TEST_F(RaycastTest, FindsTheExactPointAndNormalOfEveryShape) {
    // For the sphere of radius 1 met at x = 0.6, z is -sqrt(1 - 0.36) = -0.8. The capsule along X
    // has its cap centred at x = 4 / 2 - 1 = 1, so a ray at 1.6 is again 0.6 off centre.
    const struct {
        const char* collider;
        Ray ray;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        {R"("BoxCollider": {"size": 2})", {{0.9999f, 0, -5}, FORWARD}, {0.9999f, 0, -1}, -FORWARD},
        {R"("BoxCollider": {"size": 2})", {{4, 0, -4.9999f}, {-0.6f, 0, 0.8f}}, {1, 0, -0.9999f}, RIGHT},
        {R"("SphereCollider": {"radius": 1})", {{0.6f, 0, -5}, FORWARD}, {0.6f, 0, -0.8f}, {0.6f, 0, -0.8f}},
        {R"("CapsuleCollider": {"radius": 1, "height": 4})",
         {{0.6f, 0.5f, -5}, FORWARD},
         {0.6f, 0.5f, -0.8f},
         {0.6f, 0, -0.8f}},
        {R"("CapsuleCollider": {"radius": 1, "height": 4, "axis": "X"})",
         {{1.6f, 0, -5}, FORWARD},
         {1.6f, 0, -0.8f},
         {0.6f, 0, -0.8f}},
        {R"("CylinderCollider": {"radius": 1, "height": 4, "axis": "Z"})",
         {{0.9f, 0, -5}, FORWARD},
         {0.9f, 0, -2},
         -FORWARD},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.collider);
        SceneObject& object = Spawn(fmt::format(R"({{"components": {{{}}}}})", each.collider));
        const auto hit = Physics::Raycast(each.ray, 20);
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->point, each.point), 1e-5f);
        EXPECT_LT(glm::distance(hit->normal, each.normal), 1e-5f);
        EXPECT_FALSE(Physics::Raycast(Bounce(each.ray, *hit), 20)) << "met the same solid again";
        EXPECT_FALSE(Physics::Raycast({Vec3(0), FORWARD}, 20)) << "hit from inside";
        // The shapes all stand at the origin, so one must be gone before the next is cast at.
        object.DestroyImmediately();
    }
}

TEST_F(RaycastTest, BouncesBetweenParallelWallsWithoutDrifting) {
    Spawn(R"({"position": [-1.5, 0, 0], "scale": [1, 2, 100], "components": {"BoxCollider": {}}})");
    Spawn(R"({"position": [1.5, 0, 0], "rotation": 90, "scale": [100, 2, 1], "components": {"BoxCollider": {}}})");
    Ray ray{Vec3(0), {0.8f, 0, 0.6f}};
    for (int bounce = 0; bounce < 15; ++bounce) {
        const auto hit = Physics::Raycast(ray, 20);
        ASSERT_TRUE(hit);
        // The inner faces are at x = -1 and x = 1. The first is met after 1 / 0.8 = 1.25 units, at
        // z = 0.6 * 1.25 = 0.75; each crossing after that is 2.5 units long and adds 1.5.
        EXPECT_NEAR(hit->point.z, 0.75 + 1.5 * bounce, 1e-3);
        ray = Bounce(ray, *hit);
    }
}

TEST_F(RaycastTest, DoesNotSlipThroughACorner) {
    Spawn(R"({"position": [2.5, 0, 0], "components": {"BoxCollider": {"size": [1, 2, 8]}}})");
    Spawn(R"({"position": [0, 0, 2.5], "components": {"BoxCollider": {"size": [8, 2, 1]}}})");
    // The inner faces, x = 2 and z = 2, meet in the edge that this ray runs into. Turned by both,
    // it goes back the way it came and meets nothing more.
    const Vec3 diagonal = Normalized(Vec3(1, 0, 1));
    Ray ray{Vec3(0), diagonal};
    while (const auto hit = Physics::Raycast(ray, 20)) ray = Bounce(ray, *hit);
    EXPECT_LT(glm::distance(ray.direction, -diagonal), 1e-5f);
}

TEST_F(RaycastTest, KeepsToMaskAndRangeAndSeesMovesAtOnce) {
    SceneObject& far = Spawn(R"({"position": [0, 0, 6], "components": {"BoxCollider": {}}})");
    Spawn(R"({"position": [0, 0, 4], "layer": 9, "components": {"BoxCollider": {}}})");
    Spawn(R"({"position": [0, 0, 2], "components": {"BoxCollider": {"isTrigger": true}}})");

    // The trigger at z = 2 is passed over, and the hits come nearest first.
    EXPECT_THAT(Physics::RaycastAll({}, 20),
                testing::ElementsAre(testing::Field(&RayHit::distance, 3.5f), testing::Field(&RayHit::distance, 5.5f)));
    // The mask leaves out the box on layer 9, and the far box's face at 5.5 is out of range until
    // the move brings it to 4.5.
    EXPECT_FALSE(Physics::Raycast({}, 5, 1 << 0));
    far.SetPosition({0, 0, 5});
    EXPECT_TRUE(Physics::Raycast({}, 5, 1 << 0));
}

TEST_F(RaycastTest, AMeshColliderTakesUpTheMeshThatItsRendererIsGiven) {
    SceneObject& object = Spawn(R"({"components": {"MeshRenderer": {"mesh": "Box"}, "MeshCollider": {}}})");
    const auto top = [] {
        const auto hit = Physics::Raycast({{0, 5, 0}, -UP}, 20);
        return hit ? hit->point.y : -1;
    };
    EXPECT_NEAR(top(), 0.5f, 1e-3);
    object.GetComponent<MeshRenderer>()->SetMesh({.shape = Shape::Box, .size = {1, 3, 1}});
    EXPECT_NEAR(top(), 1.5f, 1e-3);
    object.SetPosition({0, 1, 0});
    EXPECT_NEAR(top(), 2.5f, 1e-3);
}

TEST_F(RaycastTest, MeasuresPenetration) {
    const auto* box = Spawn(R"({"components": {"BoxCollider": {"size": 2}}})").GetComponent<Collider>();
    SceneObject& ball = Spawn(R"({"position": [1.25, 0, 0], "components": {"SphereCollider": {}}})");
    const auto overlap = Physics::ComputePenetration(*ball.GetComponent<Collider>(), *box);
    ASSERT_TRUE(overlap);
    // The ball's radius is 0.5, so it reaches in to x = 0.75, a quarter short of the box's face at
    // 1. The direction is the way out for the first collider.
    EXPECT_NEAR(overlap->distance, 0.25, 1e-3);
    EXPECT_NEAR(overlap->direction.x, 1, 1e-3);

    // The bounds still overlap here, but the box's edge at (1, 1) is 0.57 from the ball's centre,
    // more than its radius.
    ball.SetPosition({1.4f, 1.4f, 0});
    EXPECT_FALSE(Physics::ComputePenetration(*ball.GetComponent<Collider>(), *box));
}

}  // namespace
}  // namespace Engine
