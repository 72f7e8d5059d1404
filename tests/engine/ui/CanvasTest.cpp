/*
 * Drives canvases in a 540 by 960 window and checks layout, hit testing, buttons, text and painted
 * pixels. Show builds a canvas around the given children and steps once, so that a test reads
 * rects that have been laid out; the helpers then look objects up below that canvas. Screen
 * positions count y up from the bottom, while screenshot rows count down from the top.
 */
#include <gtest/gtest-spi.h>

#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Sits on the canvas object while the button is its child, so a mark in `heard` shows that the
// button's call reached an object above it.
class ClickListener final : public Component {
public:
    static void Describe(Fields<ClickListener>& fields) { fields.Operation("Hear", &ClickListener::Hear); }
    void Hear(int mark) { heard.push_back(mark); }

    std::vector<int> heard;
};
REGISTER_COMPONENT(ClickListener);

class CanvasTest : public Testing::EngineTest {
protected:
    // The children are pasted between the brackets of a JSON array, so several of them must be
    // separated by commas. A later call points m_canvas at the new canvas and leaves the old one
    // in the scene.
    void Show(const std::string& children) {
        m_canvas = &Spawn(R"({"components": {"Canvas": {}, "ClickListener": {}}, "children": [)" + children + "]}");
        Step();
    }
    SceneObject& Named(std::string_view name) const { return *m_canvas->Find(name); }
    Rect PixelsOf(std::string_view name) const { return Canvas::ScreenRectOf(Named(name)).value(); }
    const std::vector<int>& Heard() const { return m_canvas->GetComponent<ClickListener>()->heard; }
    // Gives the name of the object hit, or an empty string when the ray meets nothing.
    static std::string HitAt(Vec2 position) {
        const SceneObject* hit = EventSystem::Raycast(position);
        return hit ? hit->Name() : "";
    }

    SceneObject* m_canvas = nullptr;
};

TEST_F(CanvasTest, AnchorsFollowTheWindowAndAMovedObjectStaysMoved) {
    Show(
        R"({"name": "Bar", "components": {"RectTransform": {"anchor": "stretch-top", "position": [0, -50], "size": [0, 100], "margin": 20}},
             "children": [{"name": "Dot", "components": {"RectTransform": {"anchor": "right", "position": [-10, 0], "size": 20}}}]})");
    // The margin of 20 on both sides leaves 540 - 40 = 500. The centre lies 50 below the top, at
    // 910, so the bar spans 860 to 960.
    EXPECT_EQ(PixelsOf("Bar"), (Rect{20, 860, 500, 100}));
    Named("Dot").SetLocalPosition(Named("Dot").LocalPosition() - RIGHT * 5.0f);
    Step();

    // The smaller of the two window ratios sets the scale. For 1080 x 2400 that is min(2, 2.5) =
    // 2: the bar ends at 520, the moved dot is centred 15 before that, and 505 * 2 - 20 = 990. For
    // 720 x 960 it is 1, and 700 - 15 - 10 = 675.
    const std::pair<Vec2, Rect> cases[] = {{{1080, 2400}, {990, 2280, 40, 40}}, {{720, 960}, {675, 900, 20, 20}}};
    for (const auto& [window, dot] : cases) {
        Screen::Get().width = RoundToInt(window.x);
        Screen::Get().height = RoundToInt(window.y);
        Step();
        EXPECT_EQ(PixelsOf("Dot"), dot);
    }
}

TEST_F(CanvasTest, TheTopmostTargetIsHit) {
    Show(
        R"({"name": "Raised", "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "RectTransform": {"size": 20}, "Image": {}}},
            {"name": "Back", "components": {"Graphic": {}}},
            {"name": "Mask", "components": {"RectTransform": {"size": 100}, "RectMask": {}},
             "children": [{"name": "Masked", "components": {"RectTransform": {"size": 400}, "Image": {}}}]},
            {"name": "Decoration", "components": {"Image": {"raycastTarget": false}}},
            {"name": "Ghost", "components": {"CanvasGroup": {"blocksRaycasts": false}, "Image": {}}},
            {"name": "Shrunk", "scale": 0, "components": {"Image": {}}},
            {"name": "Hidden", "active": false, "components": {"Image": {}}})");
    // Raised comes first among its siblings and would lie beneath them, but its sorting order
    // lifts it. The last four siblings would lie on top, yet each has a reason to be passed over.
    EXPECT_EQ(HitAt({270, 480}), "Raised");
    EXPECT_EQ(HitAt({300, 480}), "Masked");
    // Still inside the 400 wide Masked, but outside the mask, which ends at 270 + 50 = 320, so the
    // ray falls through to Back.
    EXPECT_EQ(HitAt({350, 480}), "Back");
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Show(R"({"template": "UI/Button", "components": {"Button": {"onClick": {"call": "Hear", "argument": 3}}}})");
    // Time stands still from here on, so the button has to work without scaled time.
    Time::SetTimeScale(0);
    Input::Get().QueuePress({270, 480});
    Step();
    EXPECT_EQ(EventSystem::Get().SelectedObject(), &Named("Button"));
    Input::Get().QueueRelease({10, 10});
    Step();
    EXPECT_THAT(Heard(), ElementsAre());

    Press("Button");
    Named("Button").GetComponent<Button>()->SetInteractable(false);
    Press("Button");
    // One mark for two presses, as the second met a button that was not interactable. That press
    // also cleared the selection.
    EXPECT_THAT(Heard(), ElementsAre(3));
    EXPECT_EQ(EventSystem::Get().SelectedObject(), nullptr);

    Template("UI/PopUp").Instantiate(m_canvas);
    Step();
    // Press itself reports a failure when something lies over its target; the macro expects that
    // failure and keeps it from failing this test.
    EXPECT_NONFATAL_FAILURE(Press("Button"), "is covered by");
}

TEST_F(CanvasTest, AWorldCanvasIsHitThroughTheCamera) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90}}})");
    Spawn(R"({"name": "Sign", "position": [0, 5, 0], "scale": 0.01,
              "components": {"Canvas": {"mode": "world"}, "RectTransform": {"size": 200}, "Image": {"color": "#ff0000"}}})");
    Step();
    // At a distance of 10 a 90 degree view is 20 units high, so a unit takes 960 / 20 = 48 pixels.
    // The sign is 200 * 0.01 = 2 units wide and reaches 48 pixels from the centre, to x = 318; its
    // centre lies at y = 480 + 5 * 48 = 720.
    EXPECT_EQ(HitAt({310, 720}), "Sign");
    EXPECT_EQ(HitAt({330, 720}), "");
    EXPECT_EQ(Testing::Screenshot()->At(270, 240), (Pixel{255, 0, 0, 255}));
}

TEST_F(CanvasTest, AGridSkipsHiddenChildrenAndFitsTheRest) {
    Define("Cell", R"({"components": {"RectTransform": {"size": [40, 20]}}})");
    Show(R"({"name": "Grid", "components": {"GridLayout": {"columns": 2, "spacing": 10, "padding": 5, "fit": "both"}},
             "children": [{"template": "Cell", "active": false}, {"template": "Cell"}, {"template": "Cell", "name": "B"},
                          {"template": "Cell", "name": "C"}]})");
    // Three cells count, in two rows: 5 + 40 + 10 + 40 + 5 = 100 wide and 5 + 20 + 10 + 20 + 5 =
    // 60 high. Were the hidden cell counted, B would move to the second row.
    EXPECT_EQ(PixelsOf("Grid"), (Rect{220, 450, 100, 60}));
    EXPECT_EQ(PixelsOf("B"), (Rect{275, 485, 40, 20}));
    EXPECT_EQ(PixelsOf("C"), (Rect{225, 455, 40, 20}));
}

TEST_F(CanvasTest, TextWrapsAndShrinksToFit) {
    Show(R"({"name": "Label", "components": {"RectTransform": {"size": [120, 40]}, "Text": {"size": 30}}})");
    Text& text = *Named("Label").GetComponent<Text>();
    // The cases cover markup that takes no width, an empty line that counts, a break at a space, a
    // break inside a word too long for the line, and broken UTF-8 with an unclosed "<".
    const std::pair<const char*, int> cases[] = {{"<color=gold>Déjà</color> <b>vu</b>", 1},
                                                 {"a\n\nb", 3},
                                                 {"winner winner", 2},
                                                 {"wwwwwwww", 2},
                                                 {"\xff<\xe2\x82", 1}};
    for (const auto& [content, lines] : cases) {
        text.SetText(content);
        EXPECT_EQ(text.LineCount(), lines) << content;
        EXPECT_LE(text.PreferredSize().x, 120) << content;
    }
    text.SetText("winner winner");
    text.SetBestFit(true);
    // The same text took two lines at size 30, so it must have shrunk to fit on one.
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_THAT(text.ShownFontSize(), testing::AllOf(testing::Gt(15), testing::Lt(30)));
}

TEST_F(CanvasTest, CornersFillsAndDrawingsAreDrawnWhereTheyBelong) {
    Define("TopHalf", R"({"layers": [{"path": "M0 0 h64 v32 H0 z", "fill": "white"}]})");
    const struct {
        std::string image;
        Vec2 painted, bare;  // from the middle, with y up
    } cases[] = {
        {R"("radius": 50)", {95, 0}, {95, 95}},
        {R"("fillAmount": 0.25)", {-55, 0}, {-45, 0}},
        {R"("fillAmount": 0.25, "fillMethod": "vertical", "fillReversed": true)", {0, 55}, {0, 45}},
        {R"("fillAmount": 0.75, "fillMethod": "radial")", {-50, -10}, {-50, 10}},
        {R"("gradient": "radial", "gradientStart": 0.5, "endColor": "clear")", {60, 0}, {80, 80}},
        {R"("sprite": "TopHalf")", {0, 10}, {0, -10}},
    };
    for (const auto& [image, painted, bare] : cases) {
        Show(R"({"components": {"RectTransform": {"size": 200}, "Image": {"color": "#ff0000", )" + image + "}}}");
        const auto shot = Testing::Screenshot();
        // Turns an offset with y up into a screenshot row, which counts down. The match is exact,
        // so a blended pixel counts as bare.
        const auto isRed = [&](glm::ivec2 at) { return shot->At(270 + at.x, 480 - at.y) == Pixel{255, 0, 0, 255}; };
        EXPECT_TRUE(isRed(painted)) << image;
        EXPECT_FALSE(isRed(bare)) << image;
        // Clears the screen for the next case; otherwise an earlier image could show through where
        // the next one must be bare. m_canvas is stale until Show sets it again.
        m_canvas->DestroyImmediately();
    }
}

}  // namespace
}  // namespace Engine
