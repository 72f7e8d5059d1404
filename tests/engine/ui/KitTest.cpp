/*
 * Loads the shared UI documents straight from the asset folder, so a newly added icon, clip or
 * template is tested without being listed here. DocumentsIn finds the paths, Sheet makes a grid to
 * put the results on, and snapshots keep the pictures. The pop-up is left out of the common sheet
 * and gets a test that plays it in and out.
 */
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/Folders.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

// Returns paths without the extension, as LoadAsset and Template take them. The set sorts them,
// because a directory is listed in no particular order and the sheets should come out the same
// each time. Subfolders are not entered, so "UI" leaves out "UI/Icons" and "UI/Clips".
std::set<std::string> DocumentsIn(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& file : std::filesystem::directory_iterator(Testing::SourceFolder() / "assets" / folder)) {
        if (file.path().extension() == ".json") paths.insert(folder + "/" + file.path().stem().string());
    }
    return paths;
}

/// Goes through the shared kit, where any fault is logged, and leaves contact sheets as snapshots.
class KitTest : public Testing::EngineTest {
protected:
    // Doubled braces are fmt's way to write one brace; the single pair left takes the column
    // count.
    SceneObject& Sheet(int columns) {
        return Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}, "Image": {{"color": "#7fa8cf"}},
                                     "GridLayout": {{"columns": {}, "spacing": 14}}}}}})",
                                 columns));
    }
};

TEST_F(KitTest, EveryIconDrawsSomething) {
    SceneObject& sheet = Sheet(5);
    for (const std::string& path : DocumentsIn("UI/Icons")) {
        const auto sprite = LoadAsset<Sprite>(path);
        // The member pointer serves as the predicate, so a pixel counts once its alpha is not
        // zero.
        EXPECT_GT(std::ranges::count_if(sprite->TextureFor(32)->Pixels(), &Pixel::a), 50) << path;
        Spawn(R"({"components": {"RectTransform": {"size": 90}}})", &sheet).AddComponent<Image>().SetSprite(sprite);
    }
    Testing::Snapshot("ui_icons");
}

TEST_F(KitTest, EveryTemplateAndClipLoads) {
    for (const std::string& path : DocumentsIn("UI/Clips"))
        EXPECT_GT(LoadAsset<AnimationClip>(path)->Length(), 0) << path;

    SceneObject& sheet = Sheet(2);
    for (const std::string& path : DocumentsIn("UI")) {
        if (path == "UI/PopUp") continue;
        SceneObject& object = Template(path).Instantiate(&sheet);
        // Caps the size at 250 by 100 so that a large template fits its place; a smaller one keeps
        // its size.
        RectTransform::Of(object).SetSize(glm::min(RectTransform::Of(object).Size(), Vec2(250, 100)));
        // Showing the object's name makes the sheet label itself.
        if (auto* text = object.GetComponentInChildren<Text>()) text->SetText(object.Name());
        if (SceneObject* fill = object.Find("Fill")) fill->GetComponent<Image>()->SetFillAmount(0.6f);
    }
    // Relies on a template in the folder whose object has this name.
    sheet.Find("ButtonDanger")->GetComponent<Button>()->SetInteractable(false);
    Step();
    Testing::Snapshot("ui_kit");
}

TEST_F(KitTest, APopUpComesAndGoesWhileTimeStands) {
    // With time stopped, the intro and outro can only move on if they ignore the time scale.
    Time::SetTimeScale(0);
    SceneObject& popUp = Spawn(R"({"template": "UI/PopUp", "overrides": {
        "Title": {"components": {"Text": {"text": "No connection"}}},
        "Panel": {"children": [
            {"template": "UI/Label", "components": {"RectTransform": {"position": [0, 20], "size": [380, 150]},
             "Text": {"text": "Check your <color=secondary>network</color> and try again, or read <u>the help page</u> — <i>café?</i>"}}},
            {"template": "UI/Button", "name": "Leave", "overrides": {"Label": {"components": {"Text": {"text": "OK"}}}},
             "components": {"RectTransform": {"anchor": "bottom", "position": [0, 76]},
                            "Button": {"onClick": {"call": "Play", "argument": "Outro"}}}}]}}})",
                               &Sheet(1));
    RunFor(0.5s);
    EXPECT_TRUE(IsShowing("Panel"));
    EXPECT_EQ(TextOf("Panel/Leave"), "OK");
    Testing::Snapshot("ui_pop_up");

    Press("Leave");
    // Checked before any of the outro has had its half second: the close button must already
    // refuse presses, so that closing cannot be started twice.
    EXPECT_FALSE(popUp.Find("CloseButton")->GetComponent<Button>()->IsInteractable());
    RunFor(0.5s);
    EXPECT_FALSE(IsShowing("Panel"));
}

}  // namespace
}  // namespace Engine
