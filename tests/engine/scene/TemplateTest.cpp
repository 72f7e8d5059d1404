/*
 * Checks how JSON documents become scene objects: component fields, nested templates, overrides,
 * error messages and poses. Lamp, DeskLamp and Paint describe their members to the engine so that
 * the documents can fill them. Define stores a document under a name, Spawn builds one, and the
 * tests read the built components back. A name has to be defined before the spawn that uses it.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

enum class Side { Left, Right };
// Only the type of the argument matters. The names stand in the order of the enumerators, so that
// "Right" in a document becomes Side::Right.
constexpr auto EnumNames(Side) {
    return std::array{"Left", "Right"};
}

struct Paint {
    static void Describe(Fields<Paint>& fields) { fields.Field("color", &Paint::color); }
    Color color;
};

struct Lamp : Component {
    static void Describe(Fields<Lamp>& fields) {
        fields.Field("watts", &Lamp::watts).Field("side", &Lamp::side).Field("paints", &Lamp::paints);
        fields.Field("bulb", &Lamp::bulb).Operation("Dim", &Lamp::Dim);
    }
    void Dim(float by) { watts -= by; }

    float watts = 0;
    Side side = Side::Left;
    std::vector<std::shared_ptr<const Paint>> paints;
    Handle<SceneObject> bulb;
};
REGISTER_COMPONENT(Lamp);

// Both bases have a Describe, so the using-declaration settles which one counts; without it the
// name would be ambiguous. The color inherited from Paint is therefore not a described field here.
struct DeskLamp : Paint, Lamp {
    using Lamp::Describe;
};
REGISTER_COMPONENT(DeskLamp);

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

using Templates = Testing::EngineTest;

TEST_F(Templates, OneTemplateUsesAnotherWithOverrides) {
    Define("Red", R"({"color": "#ff0000"})");
    Define("Lamp", R"({"components": {"DeskLamp": {"watts": 40, "bulb": "Bulb", "paints": ["Red", {"color": "white"}]}},
                       "children": [{"name": "Arm", "children": [{"name": "Bulb"}]}]})");
    const SceneObject& room = Spawn(R"({"children": [
        {"template": "Lamp"},
        {"template": "Lamp", "name": "Second", "components": {"DeskLamp": {"side": "Right"}},
         "overrides": {"Bulb": {"active": false}}}]})");

    const Lamp& first = *room.Find("Lamp")->GetComponent<Lamp>();
    const Lamp& second = *room.Find("Second")->GetComponent<Lamp>();
    // Each bulb handle leads to the Bulb inside its own copy of the template, so switching off the
    // second leaves the first active.
    EXPECT_TRUE(first.side == Side::Left && first.bulb->IsActiveSelf());
    EXPECT_TRUE(second.side == Side::Right && !second.bulb->IsActiveSelf());
    // Compares pointers, not colours: both lamps share the one Paint made from "Red".
    EXPECT_EQ(first.paints[0], second.paints[0]);
    EXPECT_EQ(first.paints[0]->color, (Color{1, 0, 0, 1}));

    EXPECT_TRUE(second.Object().SendMessage("Dim", 15));
    EXPECT_FALSE(second.Object().SendMessage("Explode"));
    // The template's 40 less the 15 sent to Dim.
    EXPECT_EQ(second.watts, 25);
}

TEST_F(Templates, AFaultyFileNamesThePlaceAndMakesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "components": {"Lamp": {"watts": "x"}}}]})", "/A: Lamp: watts: expected a num"},
        {R"({"components": {"Lamp": {"volts": 1}}})", "Lamp: volts: no such field"},
        {R"({"components": {"Lamp": {"bulb": "Nobody"}}})", "bulb: there is no object named \"Nobody\""},
        {R"({"components": {"Lamp": {"side": "Up"}}})", "one of Left, Right"},
        {R"({"children": [{"name": "A", "components": {"Lump": {}}}]})", "\"A\": Lump: no such component"},
        {R"({"postion": [0, 0, 0]})", "postion: no such property"},
        {R"({"template": "colors"})", "colors.json: no such asset"},
        {R"({"template": "Loop"})", "Loop.json uses itself"},
    };
    Define("Loop", R"({"children": [{"template": "Loop"}]})");
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Spawn(faulty.first); },
                    testing::ThrowsMessage<AssetError>(
                        testing::AllOf(testing::StartsWith("Spawned"), testing::HasSubstr(faulty.second))));
    }
    // A fault found deep in a document, as in child A, must not leave half-built roots behind.
    EXPECT_TRUE(Scenes::Get().Roots().empty());
}

TEST_F(Templates, PosesComposeLeftHandedAndSurviveANewParent) {
    SceneObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": 90, "scale": 2,
                                    "children": [{"name": "Child", "position": [0, 0, 1]}]})");
    SceneObject& child = parent.Child(0);
    // The child is 1 ahead, which the scale doubles, and a yaw of 90 turns forward into right: 1 +
    // 2 gives x = 3.
    ExpectNear(child.Position(), {3, 0, 0});
    parent.SetPosition({0, 5, 0});
    child.SetParent(nullptr);
    // Dropping the parent keeps the world pose, so the local values absorb what the parent gave:
    // (0, 5, 0) + (2, 0, 0), and a scale of 2.
    ExpectNear(child.LocalPosition(), {2, 5, 0});
    ExpectNear(child.Forward(), RIGHT);
    ExpectNear(child.LocalScale(), Vec3(2));
    ExpectNear(ToEuler(FromEuler({-30, 200, 45})), {330, 200, 45});
    ExpectNear(LookRotation({0, -1, 1}) * FORWARD, Normalized(Vec3(0, -1, 1)));
}

}  // namespace
}  // namespace Engine
