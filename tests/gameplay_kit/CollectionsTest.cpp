/*
 * Checks three small containers of state: a pool of scene objects, an accessor that remembers its
 * place in a list, and 64-bit numbers kept in the preferences. The app runs without a scene, as
 * only its services are needed.
 */
#include "engine/physics/Collider.h"
#include "gameplay_kit/collections/Accessor.h"
#include "gameplay_kit/collections/Pool.h"
#include "gameplay_kit/progress/PreferencesExtension.h"
#include "support/AppTest.h"

namespace TQGameplay {
namespace {

class CollectionsTest : public Testing::AppTest {
protected:
    CollectionsTest() { StartWithoutScene(); }
};

TEST_F(CollectionsTest, APoolRunsDryUnlessItIsDynamic) {
    Define("Crate", R"({"components": {"BoxCollider": {}}})");
    Pool<Engine::Collider> pool(false, Engine::Template("Crate"), 1, nullptr);
    Engine::Collider* crate = pool.GetElement();
    ASSERT_TRUE(crate && crate->Object().IsActiveSelf());
    // The pool's single element is out and a fixed pool makes no more, so the caller gets null.
    EXPECT_EQ(pool.GetElement(), nullptr);
    pool.ReturnElement(*crate);
    EXPECT_FALSE(crate->Object().IsActiveSelf());
    EXPECT_EQ(pool.GetElement(), crate);

    EXPECT_NE(Pool<Engine::Collider>(true, Engine::Template("Crate"), 0, nullptr).GetElement(), nullptr);
}

TEST_F(CollectionsTest, AnAccessorSavesItsPlaceAndWrapsRound) {
    struct Letters : Accessor<Letters, char> {
        std::string SetIndexSaveKey() const override { return "letter"; }
    };
    Letters::Instance().SetList({'a', 'b', 'c'});
    Letters::Instance().IncrementIndex(4);
    EXPECT_EQ(Letters::Instance().GetCurrent(), 'b');
    // The saved index is not wrapped. It stays 4, and 4 % 3 = 1 picks 'b' from the list.
    EXPECT_EQ(Engine::State<Platform::Preferences>().GetInt("letter"), 4);
}

TEST_F(CollectionsTest, AStoredLongThatIsNoNumberIsZero) {
    EXPECT_EQ(PreferencesExtension::GetLong("n", 5), 5);
    PreferencesExtension::SetLong("n", INT64_MIN);
    EXPECT_EQ(PreferencesExtension::GetLong("n", 5), INT64_MIN);
    Engine::State<Platform::Preferences>().SetString("n", "12abc");
    // The leading 12 is not used, and neither is the fallback of 5, which is for a missing key.
    EXPECT_EQ(PreferencesExtension::GetLong("n", 5), 0);
}

}  // namespace
}  // namespace TQGameplay
