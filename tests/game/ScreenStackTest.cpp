/*
 * Pushes, replaces and pops small screens on a bare canvas and reads the result from the canvas's
 * children. Screens() shows both the drawing order and which screens are hidden. Two stacks are
 * compared: the game's own, which refuses to become empty, and the framework's, which allows it.
 */
#include "engine/ui/Canvas.h"
#include "game/screens/stack/ScreenManager.h"
#include "support/EngineTest.h"

using namespace Trackmire;

namespace {

class ScreenStackTest : public Testing::EngineTest {
protected:
    ScreenStackTest() {
        for (const char* name : {"A", "B", "C", "D"}) Define(name, R"({"components": {"UI.Screen": {}}})");
        Stack().SetRootCanvas(*Spawn(R"({"components": {"Canvas": {}}})").GetComponent<Engine::Canvas>());
    }

    static ScreenStack& Stack() { return UI::ScreenManager::Instance(); }

    /// In drawing order, the hidden ones in brackets.
    static std::string Screens() {
        std::string names;
        for (const Engine::SceneObject* screen : Stack().GetCanvas()->Object().Children()) {
            names += screen->IsActiveSelf() ? screen->Name() : "(" + screen->Name() + ")";
        }
        return names;
    }
};

TEST_F(ScreenStackTest, ReplacedScreensHideAtOnceAndGoAtTheEndOfTheFrame) {
    Stack().PushScreen("A");
    Stack().PushScreen("B");
    // C becomes the active screen although it is drawn beneath B, which is hidden.
    Stack().PushScreen("C", {.pushBehind = true});
    EXPECT_EQ(Screens(), "(A)C(B)");

    // Replacing level 1 also drops what was stacked above it. B and C are hidden now but stay
    // children of the canvas until the frame ends.
    Stack().ReplaceScreenAtStackLevel("D", 1);
    EXPECT_EQ(Screens(), "(A)(C)(B)D");
    Stack().ReplaceScreen("B");
    Step();
    EXPECT_EQ(Screens(), "(A)B");
    EXPECT_EQ(Stack().GetScreenStackCount(), 2);
}

TEST_F(ScreenStackTest, OnlyTheFrameworksStackMayBeEmptied) {
    EXPECT_THROW(Stack().ReplaceScreen("A"), std::logic_error);
    Stack().PushScreen("A");
    EXPECT_THROW(Stack().PopScreen(), std::logic_error);
    EXPECT_EQ(Screens(), "A");

    Define("Twin", R"({"components": {"TQUserInterface.Screen": {}}})");
    ScreenStack& twin = TQUserInterface::ScreenManager::Instance();
    twin.SetRootCanvas(*Stack().GetCanvas());
    // Here a replace works on an empty stack, and going back removes the last screen.
    twin.ReplaceScreen("Twin").OnBackPressed();
    EXPECT_EQ(twin.GetCurrentScreen(), nullptr);
}

}  // namespace
