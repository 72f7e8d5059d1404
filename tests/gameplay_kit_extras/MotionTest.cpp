/*
 * Checks motion along splines, through patterns and by tweens, by sampling object positions frame
 * by frame. Objects are described in JSON and spawned, so loading the fields is exercised together
 * with the behaviour. The timing tests set the frame rate first, which turns durations into round
 * distances per frame that can be worked out by hand. Tweens are routines that need a component to
 * run them; a Spline serves as that host even where its curve plays no part.
 */
#include "engine/render/renderers/LineRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay_kit_extras/patterns/PatternMovement.h"
#include "gameplay_kit_extras/splines/SplineDrawer.h"
#include "gameplay_kit_extras/tweens/CoroutineUtils.h"
#include "support/EngineTest.h"

namespace TQGameplay {
namespace {

using Engine::SceneObject;
using Engine::Vec3;
using testing::FloatNear;
using testing::Pointwise;

// Compares by distance, so a point within 0.01 of the expected one passes despite float rounding.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

struct Motion : Testing::EngineTest {
    Spline& MakeSpline(const std::string& fields) {
        return *Spawn(R"({"components": {"Spline": )" + fields + "}}").GetComponent<Spline>();
    }

    /// The object's x after each of the next frames.
    std::vector<float> Track(const SceneObject& object, int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Step();
            xs.push_back(object.Position().x);
        }
        return xs;
    }
};

// Two curves meet at [1,0,0]: the first is 1 long in x, the second 3 long in z. Because the
// lengths differ, walking by length and walking by curve parameter give different points.
constexpr auto SHORT_THEN_LONG = R"({"distributedEvaluation": true,
    "points": [[0,0,0], [0.333,0,0], [0.667,0,0], [1,0,0], [1,0,1], [1,0,2], [1,0,3]]})";

TEST_F(Motion, ADistributedSplineIsWalkedByLength) {
    const Spline& spline = MakeSpline(SHORT_THEN_LONG);
    EXPECT_NEAR(spline.GetLengthApproximately(1, 0, 100), 4, 0.01);
    // A quarter of the total length 4 is 1, which is the joint; 0.4 of it is 1.6, so 0.6 into the
    // second curve.
    EXPECT_THAT(spline.GetPoint(0.25f), IsAt(1, 0, 0));
    EXPECT_THAT(spline.GetPoint(0.4f), IsAt(1, 0, 0.6));
    EXPECT_THAT(spline.GetTangent(0.4f), IsAt(0, 0, 1));
    float t = 0;
    // The search is approximate with these arguments: it settles on t 0.8, a length of 3.2 and so
    // z 2.2, although the end at z 3 is nearer to the target.
    EXPECT_THAT(spline.FindClosestPoint({5, 0, 9}, t, 0), IsAt(1, 0, 2.2));
    EXPECT_NEAR(t, 0.8, 1e-5);
}

TEST_F(Motion, EditingKeepsHandlesAndLoopsConsistent) {
    Spline& spline = MakeSpline(SHORT_THEN_LONG);
    // Point 3 is the joint, and moving it carries its handles along: point 4 rises by 1 with it.
    spline.SetControlPoint(3, {1, 1, 0});
    EXPECT_THAT(spline.GetControlPoint(4), IsAt(1, 1, 1));
    spline.SetControlPointMode(3, BezierControlPointMode::Aligned);
    // This puts handle 2 at a distance of 3 from the joint at [1,1,0]. Aligned turns handle 4 to
    // the opposite side but keeps its own length of 1, giving x 2; Mirrored takes over the length
    // as well, giving x 4.
    spline.SetControlPoint(2, {-2, 1, 0});
    EXPECT_THAT(spline.GetControlPoint(4), IsAt(2, 1, 0));
    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    EXPECT_THAT(spline.GetControlPoint(4), IsAt(4, 1, 0));

    spline.SetLoop(true);
    // The extra curve makes ten points, 0 to 9. On a loop the first and last are one place, so
    // setting point 9 also moves the start, while index 10 is out of range and must leave both
    // ends alone.
    spline.AddPointAtIndex(1);
    spline.SetControlPoint(9, {0, 7, 0});
    spline.SetControlPoint(10, {9, 9, 9});
    EXPECT_EQ(spline.CurveCount(), 3);
    EXPECT_THAT(spline.GetPoint(0), IsAt(0, 7, 0));
    EXPECT_THAT(spline.GetPoint(1), IsAt(0, 7, 0));
}

TEST_F(Motion, DegenerateSplinesGiveFiniteAnswers) {
    // All points coincide, so the total length is 0 and dividing by it would give NaN. The tangent
    // comes out as a zero vector instead.
    const Spline& dot = MakeSpline(R"({"distributedEvaluation": true, "points": [2, 2, 2, 2, 2, 2, 2]})");
    EXPECT_THAT(dot.GetPoint(0.3f), IsAt(2, 2, 2));
    EXPECT_THAT(dot.GetTangent(0.3f), IsAt(0, 0, 0));
    // Each handle lies on its anchor, which makes the derivative of the curve zero at both ends;
    // the tangent must still point along the line.
    const Spline& handleless = MakeSpline(R"({"points": [[0,0,0], [0,0,0], [3,0,0], [3,0,0]]})");
    for (const float end : {0.0f, 1.0f}) EXPECT_THAT(handleless.GetTangent(end), IsAt(1, 0, 0));
    EXPECT_NEAR(MakeSpline("{}").GetLengthApproximately(0.5f, 0.5000001f, 1000), 0, 1e-5);
    // A cubic curve takes four points, so two are refused on loading.
    EXPECT_THROW(MakeSpline(R"({"points": [0, 1]})"), Engine::AssetError);
}

TEST_F(Motion, CopiesAndRidersFaceAlongTheSplineWhereverItStands) {
    Define("Post", "{}");
    const SceneObject& road = Spawn(R"({"position": [0, 5, 9], "components": {"Spline": {},
        "SplinePlacer": {"spline": ".", "objectToSpawn": "Post", "density": 2.5, "faceDirection": true}},
        "children": [{"name": "Rider", "components": {"SplineDrawer": {"spline": "Spawned1"}, "PatternMovement": {
            "type": "SPLINE", "spline": "Spawned1", "duration": 1, "playAtStart": true,
            "orientateToSplineDirection": true}}}]})");
    // Half of the rider's one-second duration, which puts it in the middle of the line.
    RunFor(500ms);
    ASSERT_EQ(road.ChildCount(), 4);
    // The numbers fit a default line from x 1 to 4. The rider is child 0, at local x 2.5. A
    // density of 2.5 means steps of 0.4, so three posts stand at 0, 0.4 and 0.8 of the line, the
    // last at 1 + 0.8 * 3 = 3.4.
    EXPECT_THAT(road.Child(0).LocalPosition(), IsAt(2.5, 0, 0));
    EXPECT_THAT(road.Child(3).Position(), IsAt(3.4, 0, 0));
    for (const SceneObject* child : road.Children()) EXPECT_THAT(child->Forward(), IsAt(1, 0, 0));

    const auto& line = road.Child(0).GetComponent<SplineDrawer>()->LineRender()->Positions();
    EXPECT_EQ(line.size(), 101U);
    EXPECT_THAT(line.back(), IsAt(4, 0, 0));
}

TEST_F(Motion, MovementsAndPatternsKeepTheirTiming) {
    const std::string move = R"("PatternMovement": {"type": "POSITION", "end": [4, 0, 0], "duration": 1, )";
    // Each row lists x after successive frames. With initialTime 0.5 the move starts at 2, wraps
    // at 4 and ends where it began, after one full duration. An offset of 1.5 skips the one-second
    // wait and half the move. In the row with a 0.375 s wait, a movement that ends inside a frame
    // shows its end for that frame and passes the spare 0.125 s on, hence 1.5 after 0; the pattern
    // then returns to the wait, so the movement's own loops do not count there. The last two rows
    // have nothing to play and must stay still.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {move + R"("playAtStart": true, "loops": 1, "pingpong": true})", {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {move + R"("playAtStart": true, "initialTime": 0.5})", {3, 4, 1, 2, 2}},
        {move + R"("playAtStart": true, "loops": -1, "reversed": true})", {3, 2, 1, 0, 3, 2, 1, 0, 3}},
        {R"("Pattern": {"timeOffset": 1.5, "pingpong": true}, "PatternMovement#wait": {"duration": 1}, )" + move +
             R"("playAtStart": true})",
         {3, 4, 3, 2, 1, 0, 0}},
        {R"("Pattern": {}, "PatternMovement#wait": {"duration": 0.375}, )" + move + R"("loops": 5})",
         {0, 0, 1.5f, 2.5f, 3.5f, 4, 4, 1}},
        {R"("Pattern": {})", {0, 0}},
        {R"("Pattern": {"timeOffset": -1}, "PatternMovement": {"type": "POSITION"})", {0, 0}},
    };
    // A frame lasts 0.25 s, so the one-second move over 4 units covers 1 unit a frame.
    m_frameRate = 4;
    for (const auto& [components, expected] : cases) {
        const SceneObject& object = Spawn(R"({"components": {)" + components + "}}");
        EXPECT_THAT(Track(object, std::ssize(expected)), Pointwise(FloatNear(1e-4f), expected)) << components;
    }
}

TEST_F(Motion, OnlyAPatternsPositionMovementsAreDrawn) {
    const SceneObject& object = Spawn(R"({"components": {"PatternDrawer": {}, "PatternMovement#grow": {"type": "SCALE"},
        "PatternMovement": {"type": "POSITION", "end": [4, 0, 0]}}})");
    Step();
    // The SCALE movement gets no line, which leaves a single child for the POSITION one.
    ASSERT_EQ(object.ChildCount(), 1);
    EXPECT_THAT(object.Child(0).GetComponent<Engine::LineRenderer>()->Positions(),
                testing::ElementsAre(IsAt(0, 0, 0), IsAt(4, 0, 0)));
}

TEST_F(Motion, ATweenOvershootsUnlessClampedAndThenLandsExactly) {
    // At 0.3 s a frame the tween moves 3 units a step and cannot hit 10 evenly.
    m_frameRate = 1 / 0.3;
    Step();
    for (const bool clamp : {true, false}) {
        SceneObject& object = SceneObject::Create("Moved");
        int finished = 0;
        object.AddComponent<Spline>().StartRoutine(CoroutineUtils::MoveTo(
            &object, Vec3(0), {10, 0, 0}, 1, std::nullopt, [&] { ++finished; }, clamp));
        // One step is already taken when the routine starts, so the first frame shows 6. The third
        // gives 12, or 10 if clamped; the exact end and the callback follow a frame later in both
        // cases.
        EXPECT_THAT(Track(object, 3), Pointwise(FloatNear(1e-4f), {6.0f, 9.0f, clamp ? 10.0f : 12.0f}));
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(Track(object, 2), (std::vector<float>{10, 10}));
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Motion, TweensReachTheirEndsOrStopQuietlyWithTheirTarget) {
    Spline& host = MakeSpline("{}");
    SceneObject &bySpeed = SceneObject::Create("A"), &byTime = SceneObject::Create("B");
    SceneObject& doomed = SceneObject::Create("C");
    auto& image = bySpeed.AddComponent<Engine::Image>();
    image.SetColor({1, 0, 0, 1});
    int finished = 0;
    const auto count = [&] { ++finished; };
    host.StartRoutine(CoroutineUtils::Rotate(&bySpeed, {0, 90, 0}, 2, Engine::Curve::EaseInOut(), count));
    host.StartRoutine(CoroutineUtils::RotateOverTime(&byTime, {0, 270, 0}, 0.5f, std::nullopt, count, true));
    host.StartRoutine(CoroutineUtils::LerpAlpha(&image, 1, 0, 0.5f, std::nullopt, count, true));
    host.StartRoutine(CoroutineUtils::ScaleTo(&doomed, Vec3(1), Vec3(2), 0.5f, std::nullopt, count, true));
    // C goes at 0.2 s, in the middle of its 0.5 s tween. Its routine must end without touching the
    // target or calling back, so 3 of the 4 callbacks are counted.
    doomed.Destroy(0.2f);
    RunFor(1s);
    EXPECT_THAT(bySpeed.Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(byTime.Forward(), IsAt(-1, 0, 0));
    EXPECT_EQ(image.GetColor(), (Engine::Color{1, 0, 0, 0}));
    EXPECT_EQ(finished, 3);
}

}  // namespace
}  // namespace TQGameplay
