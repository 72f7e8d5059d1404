/*
 * Asks for portraits and counts the frames until their photos arrive, then checks the names that
 * go with the worlds. TakePhoto fills in the texts at once, while the texture follows some frames
 * later. Portraits share one queue of work, so the order of the requests decides who gets a photo
 * first.
 */
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RawImage.h"
#include "game/screens/portraits/BossNames.h"
#include "game/screens/portraits/MugShot.h"
#include "game/screens/portraits/PhotoModel.h"
#include "support/StageTest.h"

using namespace Trackmire;

namespace {

class PortraitsTest : public Testing::StageTest {
protected:
    void SetUp() override {
        StartToMainScene();
        Step(5);
    }

    Engine::SceneObject& Portrait(int world) {
        Engine::SceneObject& portrait = Spawn(R"({
            "components": {"RawImage": {}, "MugShot": {"image": ".", "text": "Who", "textLevel": "Where"}},
            "children": [{"name": "Who", "components": {"Text": {}}}, {"name": "Where", "components": {"Text": {}}}]})");
        portrait.GetComponent<MugShot>()->TakePhoto(world);
        return portrait;
    }
    static const Engine::Texture* PhotoOf(const Engine::SceneObject& portrait) {
        return portrait.GetComponent<Engine::RawImage>()->GetTexture().get();
    }
};

TEST_F(PortraitsTest, PhotosArriveOneAFrameInTexturesOfTheirOwn) {
    const Engine::SceneObject& first = Portrait(4);
    // This portrait goes while its photo is still due. The request must neither crash nor hold up
    // the third one.
    Portrait(5).DestroyImmediately();
    const Engine::SceneObject& third = Portrait(6);
    EXPECT_EQ(TextOf("Who"), BossNames::GetNameForWorld(6));
    // Worlds count from zero and levels from one, so world 6 reads as level 7.
    EXPECT_EQ(TextOf("Where"), "LEVEL 7");
    EXPECT_FALSE(PhotoOf(first));

    Step(2);
    EXPECT_TRUE(PhotoOf(first));
    EXPECT_FALSE(PhotoOf(third));
    Step();
    ASSERT_TRUE(PhotoOf(third));
    EXPECT_NE(PhotoOf(third), PhotoOf(first));
    // The model that poses for the photos must be gone once the last one is taken.
    EXPECT_FALSE(Engine::Scenes::Get().FindComponent<PhotoModel>());
}

TEST_F(PortraitsTest, NamesComeRoundAfterTwentyOneWorldsAndSeedTheGenerator) {
    std::set<std::string> names;
    for (int world = 0; world < 21; ++world) names.insert(BossNames::GetNameForWorld(world));
    EXPECT_EQ(names.size(), 21);
    EXPECT_EQ(BossNames::GetNameForWorld(21), BossNames::GetNameForWorld(0));

    // The comma makes the name lookup run first and the draw second. The lookup reseeds the shared
    // generator, so after the same world the next draw is the same again.
    const float draw = (BossNames::GetNameForWorld(5), Engine::Random::Value());
    BossNames::GetNameForWorld(5);
    EXPECT_EQ(Engine::Random::Value(), draw);
}

}  // namespace
