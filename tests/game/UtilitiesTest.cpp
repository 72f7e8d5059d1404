/*
 * Exercises small helpers one at a time: swipes, a label that follows an object, overlap checks,
 * name lists, animation callbacks and the publisher's button. Most tests build their objects from
 * JSON, step the engine and read the result from a component. The last test needs the whole app,
 * since its button works from the settings and from a downloaded picture.
 */
#include "engine/render/Texture.h"
#include "engine/scene/loop/Input.h"
#include "engine/ui/RawImage.h"
#include "game/utilities/AnimatorHelper.h"
#include "game/utilities/ColliderUtilities.h"
#include "game/utilities/Helpers.h"
#include "game/utilities/RandomAINameManager.h"
#include "support/AppTest.h"

using namespace Trackmire;

namespace {

using Engine::SceneObject;
using Engine::Vec2;

// Writes down the texts it is sent, so a test can see which events fired and in what order.
// Describe makes Note callable by name, which the "call" entries in the JSON rely on.
struct Notebook : Engine::Component {
    static void Describe(Engine::Fields<Notebook>& fields) { fields.Operation("Note", &Notebook::Note); }
    void Note(const std::string& text) { notes += text; }
    std::string notes;
};
REGISTER_COMPONENT(Notebook);

using Utilities = Testing::EngineTest;

TEST_F(Utilities, ASwipeMustBeFarFastAndOffTheDiagonal) {
    // The left swipe takes a detour: PropagateEvent passes its argument on to the event named in
    // EventPropagator, which is Note. The other three call Note directly.
    auto& notebook = *Spawn(R"({"components": {"Notebook": {}, "EventPropagator": {"event": "Note"}, "SwipeDetector": {
        "onSwipeLeft": {"call": "PropagateEvent", "argument": "left"}, "onSwipeUp": {"call": "Note", "argument": "up"},
        "onSwipeRight": {"call": "Note", "argument": "right"}, "onSwipeDown": {"call": "Note", "argument": "down"}}}})")
                          .GetComponent<Notebook>();
    // Each case has the movement, the frames the press is held and the expected note. A movement
    // of 100 counts after 3 frames but not after 6, and 50 is too short. (64, 77) is about 100
    // long and 5 degrees past the diagonal, which is enough for "up", while (90, 90) lies right on
    // it and counts as nothing.
    const std::tuple<Vec2, int, const char*> cases[] = {
        {{-100, 0}, 3, "left"}, {{-100, 0}, 6, ""},    {{50, 0}, 1, ""}, {{87, 50}, 1, "right"},
        {{64, 77}, 1, "up"},    {{0, -99}, 1, "down"}, {{90, 90}, 1, ""}};
    for (const auto& [delta, frames, expected] : cases) {
        Engine::Input::Get().QueuePress({200, 200});
        Step(frames);
        Engine::Input::Get().QueueRelease(Vec2(200) + delta);
        Step();
        // The exchange empties the notes as it reads them, so a case cannot see the text of the
        // one before.
        EXPECT_EQ(std::exchange(notebook.notes, {}), expected) << delta.x << ", " << delta.y;
    }
}

TEST_F(Utilities, AFollowerStaysOverItsTarget) {
    const SceneObject& scene = Spawn(R"({"children": [
        {"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90}}}, {"name": "Target"},
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [{"name": "Label", "components": {
            "UIFollowWorldSpaceObject": {"followTarget": "Target", "canvas": "Canvas", "offset": [0, 10]}}}]}]})");
    scene.Find("Target")->SetPosition({0, 5, 0});
    Step();
    // With a field of view of 90 degrees and a distance of 10, the view reaches 10 units up. A
    // target at 5 is halfway there, which is 240 on the canvas, and the offset adds 10.
    EXPECT_NEAR(scene.Find("Label")->LocalPosition().y, 250, 0.1);
}

TEST_F(Utilities, OverlapIsOnlyLookedForNearby) {
    SceneObject& ball = Spawn(R"({"components": {"SphereCollider": {}}})");
    SceneObject& box = Spawn(R"({"position": [0.9, 0, 0], "components": {"BoxCollider": {}}})");
    SceneObject& bare = Spawn("{}");
    using CollisionHelper::DoesIntersectWithOtherSpawnedObjects;
    // The box's centre is 0.9 away, inside the range of 1 but outside 0.5. Null entries, objects
    // without a collider and the object itself are passed over.
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(ball, {nullptr, &bare, &box}, 1));
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(ball, {&ball, &box}, 0.5f));
    // An object without a collider of its own counts as intersecting, even with nothing to compare
    // it with.
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(bare, {}, 1));
}

TEST_F(Utilities, OverlapWithAMeshIsAskedOfPhysicsOnlyWhenItIsConvex) {
    SceneObject& inTheHole = Spawn(R"({"components": {"SphereCollider": {"radius": 0.3}}})");
    SceneObject& beside = Spawn(R"({"position": [1.5, 0, 0], "components": {"SphereCollider": {"radius": 0.3}}})");
    SceneObject& ring = Spawn(R"({"name": "Ring", "components": {"MeshRenderer": {"mesh": {"shape": "Torus",
        "size": [2, 0.5, 2]}}, "MeshCollider": {}}})");
    using CollisionHelper::DoesIntersectWithOtherSpawnedObjects;
    // The ring's collider is not convex yet, so the answer is false whatever the position, and a
    // warning goes to the log.
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(inTheHole, {&ring}, 5));
    EXPECT_THAT(m_log.Text(), testing::HasSubstr("Overlapping will happen. Ring needs a convex mesh collider"));

    ring.GetComponent<Engine::MeshCollider>()->SetConvex(true);
    // A convex collider closes the hole, so the ball in the middle now touches it. The other ball
    // reaches inwards to 1.5 - 0.3 = 1.2, while the ring ends at 1.
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(inTheHole, {&ring}, 5));
    EXPECT_FALSE(DoesIntersectWithOtherSpawnedObjects(beside, {&ring}, 5));
    EXPECT_TRUE(DoesIntersectWithOtherSpawnedObjects(ring, {&inTheHole}, 5));
}

TEST_F(Utilities, OpponentNamesComeRoundOnlyWhenAllAreUsed) {
    RandomAINameManager::ShuffleList(7);
    const std::string first = RandomAINameManager::GetRandomName();
    std::set<std::string> names{first};
    // One name is already drawn, so this makes 255 in all. The restricted names are a separate
    // list of 270, and the total shows that the two share none.
    for (int i = 1; i < 255; ++i) names.insert(RandomAINameManager::GetRandomName());
    for (int i = 0; i < 270; ++i) names.insert(RandomAINameManager::GetRandomNameRestricted());
    EXPECT_EQ(names.size(), 255U + 270U);
    // The 256th draw starts the list again in the same order.
    EXPECT_EQ(RandomAINameManager::GetRandomName(), first);
    EXPECT_EQ(MathHelper::LongPower(-3, 5), -243);
    // The result does not fit into 64 bits and wraps to 0.
    EXPECT_EQ(MathHelper::LongPower(2, 64), 0);
}

TEST_F(Utilities, EachAnimatorLayerReportsItsLastRequestOnce) {
    auto& helper = *Spawn(R"({"components": {"AnimatorHelper": {"animStates": ["Walk", "Run", "Wave"]}, "Animator": {
        "states": {"Walk": {"length": 1}, "Run": {"length": 1}, "Unlisted": {"length": 1}},
        "layers": [{"states": {"Wave": {"length": 0.5, "loop": true}}}]}}})")
                        .GetComponent<AnimatorHelper>();
    std::string finished;
    // The three requests share a layer. Run replaces Walk, whose callback is dropped, and Unlisted
    // is ignored because animStates does not name it.
    for (const char* state : {"Walk", "Run", "Unlisted"}) helper.Play(state, [&, state] { finished += state; });
    helper.Play(
        "Wave", [&] { finished += "Wave"; }, 0, false, 0, 1);
    // Wave loops every half second on its own layer but reports just once, before Run ends after
    // one second.
    RunFor(3s);
    EXPECT_EQ(finished, "WaveRun");
    EXPECT_EQ(helper.GetCurrentStateName(0) + helper.GetCurrentStateName(1), "RunWave");
}

using Publishing = Testing::AppTest;

TEST_F(Publishing, TheButtonShowsTheBannerAndOpensThePage) {
    PatchSettings(R"({"links": {"publishingLink": "https://publisher.example/", "publishingBannerURI": "b.png"}})");
    // The picture's request gets a 3 by 1 image. Returning true for the rest as well keeps them
    // from going further, and they stay unanswered.
    m_intercept = [](const Platform::HttpRequest& request, const Platform::HttpCallback& answer) {
        if (request.url.ends_with("/b.png")) answer({200, Engine::Texture(3, 1).EncodePng()});
        return true;
    };
    Start();
    SceneObject& button = Spawn(R"({"components": {"RawImage": {}, "PublishButton": {"banner": "."}}})");
    Step(5);
    EXPECT_TRUE(button.GetComponent<Engine::RawImage>()->GetTexture());
    button.SendMessage("OnPublishPressed");
    EXPECT_THAT(m_openedUrls, testing::ElementsAre("https://publisher.example/"));
}

}  // namespace
