/*
 * Draws small scenes, reads pixels back from screenshots and compares them with known colours or
 * with a second drawing of the same scene. The Drawing fixture supplies a camera that looks
 * straight down, and Seen links a point in the world to the pixel that shows it. Redrawing builds
 * on it with a fuller scene and runs once for each entry of a table of changes, comparing a
 * partial redraw with a full one. The tests of mesh volumes and picture decoding at the end need
 * no scene.
 */
#include <glm/gtc/constants.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Overlays.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/loop/Screen.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

struct Drawing : Testing::EngineTest {
    // Takes a new screenshot on each call, so a change made between two calls shows in the second.
    // Screen points count y from the bottom and the picture counts rows from the top, hence the
    // flip; the - 1 keeps y = 0 on the last row.
    Pixel Seen(Vec3 world) const {
        const Vec3 point = m_camera.WorldToScreenPoint(world);
        return Testing::Screenshot()->At(TruncateToInt(point.x), Screen::Height() - 1 - TruncateToInt(point.y));
    }

    // From 20 units up, world x and z lie flat across the view. The light falls at 45 degrees
    // towards +x, so a shadow lands one unit further along x for each unit of height.
    Camera& m_camera = *Spawn(R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {
        "clearColor": "white", "minAspect": 0.5625, "lighting": {"direction": [1, -1, 0]}}}})")
                            .GetComponent<Camera>();
};

TEST_F(Drawing, ShapesShowWhereTheCameraSaysAndOverlappingShadowsDarkenOnce) {
    Spawn(R"({"children": [
        {"components": {"MeshRenderer": {"mesh": {"size": [30, 1, 30]}, "center": [0, -0.5, 0]}}},
        {"position": [-2, 3, 2], "components": {"MeshRenderer": {"color": "#ff0000"}}},
        {"position": [-4, 5, 2], "components": {"MeshRenderer": {}}},
        {"position": [-2, 3, -2], "scale": [-1, 1, 1], "components": {"MeshRenderer": {"color": "#0000ff"}}}]})");
    // The red cube at (-2, 3) and the white one at (-4, 5) lie on one line of light, since x + y
    // is 1 for both. Their shadows therefore fall together around x = 1 at z = 2, while the blue
    // cube casts a single one at z = -2. The blue cube is mirrored by its negative scale and must
    // still show its outside.
    EXPECT_EQ(Seen({-2, 3.5f, 2}), RED);
    EXPECT_EQ(Seen({-2, 3.5f, -2}), BLUE);
    EXPECT_EQ(Seen({1, 0, 0}), WHITE);
    EXPECT_NE(Seen({1, 0, 2}), WHITE);
    // Two shadows on one spot must be no darker than one.
    EXPECT_EQ(Seen({1, 0, 2}), Seen({1, 0, -2}));

    // Without layer 0 the cube is no longer drawn, and the white clear colour shows in its place.
    m_camera.SetCullingMask(~1);
    EXPECT_EQ(Seen({-2, 3.5f, 2}), WHITE);
}

TEST_F(Drawing, APictureMayNameADrawingWhichIsPaintedOnceOnFirstUse) {
    const auto picture = [&](std::string_view name) {
        return Spawn(fmt::format(R"({{"components": {{"SpriteRenderer": {{"picture": "{}"}}}}}})", name))
            .GetComponent<SpriteRenderer>()
            ->GetPicture();
    };
    const Picture hearts = picture("Effects/Particles/CardHearts");
    // The second lookup of the same name below must give this very texture, not an equal one
    // painted again.
    const std::shared_ptr<const Texture>& texture = hearts.GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), Vec2(64, 64));
    EXPECT_TRUE(texture->mipmapped);
    EXPECT_EQ(picture("Effects/Particles/CardHearts").GetTexture(), texture);
    EXPECT_ANY_THROW(picture("Effects/Particles/NoSuchDrawing"));
}

TEST_F(Drawing, LimbsFollowTheirBones) {
    SceneObject& figure = Spawn(R"({"children": [{"name": "Hand", "position": [2, 0, 0]}], "components": {
        "BodyRenderer": {"material": {"color": "#ff0000", "lit": false},
                         "limbs": [{"from": ".", "to": "Hand", "radius": 0.3}]}}})");
    // The limb runs from the figure itself, named by ".", to the hand, so it covers x = 1.5 until
    // the hand moves. It is unlit, which keeps its red exact.
    EXPECT_EQ(Seen({1.5f, 0, 0}), RED);
    figure.Find("Hand")->SetPosition({0, 0, 2});
    EXPECT_EQ(Seen({1.5f, 0, 0}), WHITE);
    EXPECT_EQ(Seen({0, 0, 1.5f}), RED);
}

TEST_F(Drawing, APhotoOutlivesItsSubjectUprightAndTransparent) {
    SceneObject& booth = Spawn(R"({"children": [
        {"components": {"Camera": {"targetSize": 64, "clearColor": "clear"}}},
        {"position": [0, 1, 5], "components": {"MeshRenderer": {"material": {"color": "#ff0000", "lit": false}}}}]})");
    const Camera& camera = *booth.GetComponentInChildren<Camera>();
    camera.Render();
    // Holding this pointer is what keeps the picture once the booth and its camera are destroyed.
    const auto photo = camera.TargetTexture();
    booth.DestroyImmediately();

    Overlays::Get().DrawOnScreen.Add(&m_camera, [&](DrawList& list) {
        list.SetClip(Rect{0, 0, 52, 960});
        // The picture reaches 50 pixels to each side of its centre, so on a screen 960 high it
        // fills the top left 100 by 100.
        list.AddPicture(photo, {50, 910, 0}, {50, 0, 0}, {0, 50, 0}, {});
    });
    const auto screen = Testing::Screenshot();
    // The cube stands above the booth camera's axis, so an upright photo shows it in the upper
    // half, at row 25. At row 75 the photo is transparent and the white behind it shows. Column 54
    // would still be on the cube, but the clip ends at 52.
    EXPECT_EQ(screen->At(48, 25), RED);
    EXPECT_EQ(screen->At(48, 75), WHITE);
    EXPECT_EQ(screen->At(54, 25), WHITE);
}

TEST_F(Drawing, AnEditedTextureIsShownAnew) {
    const auto texture = std::make_shared<Texture>(1, 1, RED);
    Overlays::Get().DrawInWorld.Add(
        &m_camera, [&](const Camera&, DrawList& list) { list.AddPicture(texture, {}, RIGHT, FORWARD, {}); });
    EXPECT_EQ(Seen({}), RED);
    // The texture object and its size stay the same, so the edit itself must cause the new pixels
    // to be used.
    texture->EditPixels()[0] = BLUE;
    EXPECT_EQ(Seen({}), BLUE);
}

// Only what changed is drawn again; the rest of the picture is kept from the frame before. Each change is made alone,
// so that nothing else that changed covers the part of the screen that it alone changes.
struct Redrawing;

// A plain function pointer is enough because the lambdas in the table capture nothing, which also
// lets the table be constexpr. What they work on comes in as the scene.
struct Change {
    const char* name;
    void (*make)(Redrawing& scene);

    // Lets a failed test print the name of the change in place of its raw bytes.
    friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

struct Redrawing : Drawing, ::testing::WithParamInterface<Change> {
    Redrawing() {
        // The floor slab is centred at -1.5 and 1 thick, so its top is at -1, the height set here.
        Lighting lighting = m_camera.GetLighting();
        lighting.floorHeight = -1;
        m_camera.SetLighting(lighting);
        // Both overlays read m_texture and m_badge anew whenever they draw, so a change to either
        // member reaches the next frame without another Add.
        Overlays::Get().DrawInWorld.Add(&m_camera, [&](const Camera&, DrawList& list) {
            list.AddPicture(m_texture, {-2, 0, -5}, {0.5f, 0, 0}, {0, 0, 0.5f}, {1, 1, 1, 1});
        });
        Overlays::Get().DrawOnScreen.Add(&m_camera, [&](DrawList& list) {
            list.AddPicture(nullptr, m_badge, {20, 0, 0}, {0, 12, 0}, {0, 0.5f, 0, 1});
        });
    }

    using Drawing::Spawn;
    // The name must be one that the scene holds, as the result of Find is dereferenced unchecked.
    SceneObject& Part(std::string_view name) { return *m_scene.Find(name); }
    Renderer& RendererOf(std::string_view name) { return *Part(name).GetComponent<Renderer>(); }

    /// Drawn at another size and back, which keeps nothing from the frames before.
    static std::shared_ptr<const Texture> DrawnWhole() {
        ++Screen::Get().width;
        Testing::Screenshot();
        --Screen::Get().width;
        return Testing::Screenshot();
    }

    // Both pictures must have the same size, since the index runs over the pixels of the first.
    static size_t PixelsApart(const Texture& a, const Texture& b) {
        size_t apart = 0;
        for (size_t i = 0; i < a.Pixels().size(); ++i) apart += a.Pixels()[i] != b.Pixels()[i];
        return apart;
    }

    // The floor lies below the level plane, and leaves the sky in view at the sides. The sun casts shadows one unit
    // long for each unit of height. The crates sit across a long, nearly level beam whose edge is smoothed from far
    // along it, which shows how far beyond a change the smoothing reaches. The log leans out of the floor, so that the
    // shadow of what lies buried falls where it leaves the floor, beside the shadow of what stands. The mast reaches up
    // past the camera, and the rail out over three edges of the screen.
    SceneObject& m_scene = Spawn(R"({"children": [
        {"position": [0, -1.5, 0], "components": {"MeshRenderer": {"mesh": {"size": [7, 1, 30]}}}},
        {"name": "Ball", "position": [-2, 0, 5], "scale": 2, "components": {"MeshRenderer": {
            "mesh": "Sphere", "material": {"color": "#4060c0"}}}},
        {"name": "Glass", "position": [2, 0, 5], "components": {"MeshRenderer": {"color": "#00ff0080"}}},
        {"name": "Pillar", "position": [0, 0.5, -3], "scale": [0.6, 3, 0.6], "components": {"MeshRenderer": {}}},
        {"name": "Mast", "position": [3, 14, -6], "scale": [0.2, 30, 0.2], "components": {"MeshRenderer": {}}},
        {"name": "Beam", "position": [0, -0.9, 0], "rotation": [0, 0.5, 0], "scale": [7, 0.2, 0.3], "components": {"MeshRenderer": {
            "color": "#303030"}}},
        {"name": "Spark", "position": [-2.5, 0, 2.5], "components": {"SpriteRenderer": {
            "picture": "Circle", "faceCamera": true, "color": "#ffa000"}}},
        {"name": "Rail", "position": [0, 0, -8.3], "scale": [12, 1, 1], "components": {"MeshRenderer": {
            "color": "#806040"}}},
        {"name": "Log", "position": [-1.5, -1, -6.3], "rotation": [0, 0, 25], "scale": [0.3, 6, 1], "components": {
            "MeshRenderer": {"mesh": "Sphere", "color": "#4040c0", "castShadows": false}}},
        {"name": "Crate", "position": [2, -0.5, 0], "components": {"MeshRenderer": {"color": "#c04040"}}}]})");
    std::shared_ptr<Texture> m_texture = std::make_shared<Texture>(2, 2, RED);
    Vec3 m_badge{270, 600, 0};
};

TEST_P(Redrawing, WhereItChangedMatchesADrawingOfEverything) {
    // The order matters: the screenshot right after the change may reuse the frame kept from here,
    // and the full drawing that follows throws that frame away.
    const auto before = DrawnWhole();
    GetParam().make(*this);
    const auto redrawn = Testing::Screenshot();
    const auto whole = DrawnWhole();
    // Without this, a change that nobody can see would pass the comparison below for nothing.
    EXPECT_GT(PixelsApart(*before, *whole), 0u) << "the change shows";
    EXPECT_EQ(PixelsApart(*redrawn, *whole), 0u);
}

constexpr Change CHANGES[] = {
    {"SolidColour",
     [](Redrawing& scene) {
         scene.RendererOf("Ball").SetColor({0.8f, 0.3f, 0.1f, 1});
     }},
    {"Gloss", [](Redrawing& scene) { scene.RendererOf("Ball").MaterialInstance().gloss = 1; }},
    {"LitFlag", [](Redrawing& scene) { scene.RendererOf("Ball").MaterialInstance().lit = false; }},
    {"Translucent",
     [](Redrawing& scene) {
         scene.RendererOf("Glass").SetColor({1, 0, 1, 0.5f});
     }},
    {"TextureContent", [](Redrawing& scene) { scene.m_texture->EditPixels()[3] = BLUE; }},
    {"Lighting",
     [](Redrawing& scene) {
         Lighting lighting = scene.m_camera.GetLighting();
         lighting.sunColor = {1, 0.8f, 0.6f, 1};
         scene.m_camera.SetLighting(lighting);
     }},
    {"Camera",
     [](Redrawing& scene) {
         // Moving the camera shifts what is seen across the whole view, so little of the kept
         // picture still holds.
         scene.m_camera.Object().SetPosition({0.3f, 20, 0});
     }},
    {"ClearColour",
     [](Redrawing& scene) {
         // Shows at the sides, where the floor, 7 units wide, does not cover the sky.
         scene.m_camera.SetClearColor({0, 0, 0, 1});
     }},
    {"SolidAdded",
     [](Redrawing& scene) {
         // Where its side stands, a pixel of the beam's edge takes its share from the farthest that smoothing reaches.
         scene.Spawn(R"({"position": [-1.722, -0.5, 0], "components": {"MeshRenderer": {"color": "#4040c0"}}})");
     }},
    {"SolidRemoved", [](Redrawing& scene) { scene.Part("Crate").DestroyImmediately(); }},
    {"UiBatch",
     [](Redrawing& scene) {
         // The badge leaves one place and appears 100 pixels higher, so both places need drawing
         // again.
         scene.m_badge = {270, 700, 0};
     }},
    {"MovingShadow",
     [](Redrawing& scene) {
         // The shadow moves with the pillar, so the change reaches well outside the pillar's own
         // outline.
         scene.Part("Pillar").SetPosition({0, 0.5f, -1.5f});
     }},
    {"BuriedShadow", [](Redrawing& scene) { scene.RendererOf("Log").SetCastShadows(true); }},
    {"Sprite",
     [](Redrawing& scene) {
         scene.Part("Spark").SetPosition({-2.5f, 0, 1.8f});
     }},
    {"Viewport",
     [](Redrawing& scene) {
         scene.m_camera.SetViewport({0.05f, 0, 1, 1});
     }},
    {"AtTheScreensEdge",
     [](Redrawing& scene) {
         // The area to draw again runs past the screen here and has to be cut to it.
         scene.RendererOf("Rail").SetColor({0.2f, 0.2f, 0.6f, 1});
     }},
    {"ReachingBehindTheCamera",
     [](Redrawing& scene) {
         // The mast is 30 high around y = 14 and so ends at 29, above the camera at 20. Its top
         // lies behind the view, where projecting its corners gives no usable outline.
         scene.RendererOf("Mast").SetColor({1, 0, 0, 1});
     }},
};
// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(OneChange, Redrawing, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing, ANarrowWindowKeepsTheWidthInView) {
    const Vec3 edge = m_camera.ViewportToWorldPoint({1, 0.5f, 20});
    // On a screen 960 high this gives an aspect of 0.45, below the camera's minAspect of 0.5625.
    // The point that was at the right edge must stay there, so the view keeps its width and gains
    // height instead.
    Screen::Get().width = 432;
    EXPECT_NEAR(m_camera.WorldToScreenPoint(edge).x, 432, 0.01);
}

TEST(Meshes, EncloseTheirVolumeWithFacesOutward) {
    constexpr float PI = glm::pi<float>();
    // The rounded box has a core of 1 by 1 by 1 and six slabs of volume 1, making 7; its twelve
    // quarter cylinders add 3 PI and its corners one whole sphere. The capsule is a cylinder of
    // height 1 and a sphere: PI + 4 PI / 3. The torus has a ring radius of 2 and a tube radius of
    // 1, so 2 PI * PI * 2.
    const std::pair<Mesh, float> cases[] = {
        {{.shape = Shape::Box, .size = {1, 2, 3}}, 6},
        {{.shape = Shape::RoundedBox, .size = Vec3(3), .rounding = 1}, 7 + 3 * PI + 4 * PI / 3},
        {{.shape = Shape::Sphere, .size = Vec3(2)}, 4 * PI / 3},
        {{.shape = Shape::Capsule, .size = {2, 3, 2}}, 7 * PI / 3},
        {{.shape = Shape::Cylinder, .size = Vec3(2)}, 2 * PI},
        {{.shape = Shape::Cone, .size = {2, 3, 2}}, PI},
        {{.shape = Shape::Torus, .size = {6, 2, 6}}, 4 * PI * PI},
        {{.shape = Shape::Prism, .points = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}}, 3},
    };
    for (const auto& [mesh, expected] : cases) {
        const Geometry geometry(mesh, 64);
        const auto at = [&](size_t i) { return geometry.vertices[geometry.indices[i]].position; };
        float volume = 0;
        for (size_t i = 0; i < geometry.indices.size(); i += 3) {
            // Adds the signed volume of the tetrahedron between the origin and the triangle. The
            // sum comes to the enclosed volume if the surface is closed and wound outward; a face
            // turned inward counts with the wrong sign.
            volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
        }
        // The ratio makes the tolerance relative, and 3 percent leaves room for flat facets that
        // cut inside a curved surface.
        EXPECT_NEAR(volume / expected, 1, 0.03) << EnumNames(mesh.shape)[static_cast<size_t>(mesh.shape)];
    }
}

TEST(Textures, DecodeOnlyWholePicturesWithinTheLimit) {
    const std::string png = Texture(8, 4, RED).EncodePng();
    ASSERT_TRUE(Texture::Decode(png));
    EXPECT_EQ(Texture::Decode(png)->At(7, 3), RED);
    // A limit of 7 turns away this picture of 8 by 4, which decodes without one.
    EXPECT_FALSE(Texture::Decode(png, 7));
    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::Decode("<html>"));
}

}  // namespace
}  // namespace Engine
