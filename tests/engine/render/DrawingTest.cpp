#include <algorithm>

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
    Pixel Seen(Vec3 world) const {
        const Vec3 point = m_camera.WorldToScreenPoint(world);
        return Testing::Screenshot()->At(TruncateToInt(point.x), Screen::Height() - 1 - TruncateToInt(point.y));
    }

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
    EXPECT_EQ(Seen({-2, 3.5f, 2}), RED);
    EXPECT_EQ(Seen({-2, 3.5f, -2}), BLUE);
    EXPECT_EQ(Seen({1, 0, 0}), WHITE);
    EXPECT_NE(Seen({1, 0, 2}), WHITE);
    EXPECT_EQ(Seen({1, 0, 2}), Seen({1, 0, -2}));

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
    const auto photo = camera.TargetTexture();
    booth.DestroyImmediately();

    Overlays::Get().DrawOnScreen.Add(&m_camera, [&](DrawList& list) {
        list.SetClip(Rect{0, 0, 52, 960});
        list.AddPicture(photo, {50, 910, 0}, {50, 0, 0}, {0, 50, 0}, {});
    });
    const auto screen = Testing::Screenshot();
    EXPECT_EQ(screen->At(48, 25), RED);
    EXPECT_EQ(screen->At(48, 75), WHITE);
    EXPECT_EQ(screen->At(54, 25), WHITE);
}

TEST_F(Drawing, AnEditedTextureIsShownAnew) {
    const auto texture = std::make_shared<Texture>(1, 1, RED);
    Overlays::Get().DrawInWorld.Add(
        &m_camera, [&](const Camera&, DrawList& list) { list.AddPicture(texture, {}, RIGHT, FORWARD, {}); });
    EXPECT_EQ(Seen({}), RED);
    texture->EditPixels()[0] = BLUE;
    EXPECT_EQ(Seen({}), BLUE);
}

// Only what changed is drawn again; the rest of the picture is kept from the frame before.
TEST_F(Drawing, WhatIsDrawnAgainWhereItChangedMatchesADrawingOfEverything) {
    SceneObject& scene = Spawn(R"({"children": [
        {"components": {"MeshRenderer": {"mesh": {"size": [30, 1, 30]}, "center": [0, -0.5, 0]}}},
        {"name": "Tower", "position": [-1.5, 2, 2], "scale": [1, 4, 1], "components": {"MeshRenderer": {}}},
        {"name": "Glass", "position": [-2, 1, -2], "components": {"MeshRenderer": {"color": "#0000ff80"}}},
        {"position": [3, 1, 3], "components": {"MeshRenderer": {"color": "#ff0000"}}}]})");
    Vec3 badge(100, 100, 0);
    Overlays::Get().DrawOnScreen.Add(&m_camera, [&](DrawList& list) {
        list.AddPicture(nullptr, badge, {20, 0, 0}, {0, 12, 0}, {0, 0.5f, 0, 1});
    });
    Testing::Screenshot();

    scene.Find("Tower")->SetPosition({1, 2, -3});
    scene.Find("Glass")->GetComponent<Renderer>()->SetColor({1, 1, 0, 0.5f});
    badge = {400, 800, 0};
    const auto redrawn = Testing::Screenshot();

    // A camera that changes has everything drawn again.
    const Color sky = m_camera.ClearColor();
    m_camera.SetClearColor({0, 0, 0, 1});
    Testing::Screenshot();
    m_camera.SetClearColor(sky);
    const auto whole = Testing::Screenshot();
    EXPECT_TRUE(std::ranges::equal(redrawn->Pixels(), whole->Pixels()));
}

TEST_F(Drawing, ANarrowWindowKeepsTheWidthInView) {
    const Vec3 edge = m_camera.ViewportToWorldPoint({1, 0.5f, 20});
    Screen::Get().width = 432;
    EXPECT_NEAR(m_camera.WorldToScreenPoint(edge).x, 432, 0.01);
}

TEST(Meshes, EncloseTheirVolumeWithFacesOutward) {
    constexpr float PI = glm::pi<float>();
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
            volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
        }
        EXPECT_NEAR(volume / expected, 1, 0.03) << EnumNames(mesh.shape)[static_cast<size_t>(mesh.shape)];
    }
}

TEST(Textures, DecodeOnlyWholePicturesWithinTheLimit) {
    const std::string png = Texture(8, 4, RED).EncodePng();
    ASSERT_TRUE(Texture::Decode(png));
    EXPECT_EQ(Texture::Decode(png)->At(7, 3), RED);
    EXPECT_FALSE(Texture::Decode(png, 7));
    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::Decode("<html>"));
}

}  // namespace
}  // namespace Engine
