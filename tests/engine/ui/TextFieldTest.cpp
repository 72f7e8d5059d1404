/*
 * Types into two text fields and follows focus, caret, character limit and the end of an edit. The
 * constructor builds both fields on one canvas, whose EditListener collects the text each finished
 * edit reports. First starts with text, while Second starts empty with a limit of three. Heard
 * empties the collection, so every check sees only what has ended since the one before.
 */
#include "engine/scene/loop/Input.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditListener final : public Component {
public:
    static void Describe(Fields<EditListener>& fields) { fields.Operation("Edited", &EditListener::Edited); }
    void Edited(const std::string& text) { heard.push_back(text); }

    std::vector<std::string> heard;
};
REGISTER_COMPONENT(EditListener);

class TextFieldTest : public Testing::EngineTest {
protected:
    TextFieldTest() {
        // Both fields use the same child names, so "Value" and "Hint" have to resolve within their
        // own field. `more` is pasted behind the last property and must therefore begin with a
        // comma.
        const auto field = [](const char* name, int y, const char* more) {
            return fmt::format(
                R"({{"name": "{}", "components": {{"RectTransform": {{"position": [0, {}], "size": [300, 60]}},
                "Image": {{}}, "TextField": {{"textComponent": "Value", "caret": "Value/Caret", "placeholder": "Hint",
                "onEndEdit": "Edited"{}}}}},
                "children": [{{"name": "Value", "components": {{"Text": {{"alignment": "left"}}}},
                               "children": [{{"name": "Caret", "components": {{"RectTransform": {{"anchor": "left",
                                   "size": [3, 30]}}, "Image": {{}}}}}}]}},
                             {{"name": "Hint", "components": {{"Text": {{"text": "Type here"}}}}}}]}})",
                name, y, more);
        };
        // The fields lie 200 above and below the middle and are 60 high, which leaves the middle
        // of the window free for a tap that hits neither.
        m_canvas = &Spawn(
            fmt::format(R"({{"components": {{"Canvas": {{}}, "EditListener": {{}}}}, "children": [{}, {}]}})",
                        field("First", 200, R"(, "text": "12")"), field("Second", -200, R"(, "characterLimit": 3)")));
        Step();
    }

    float CaretX(const char* field) const {
        return m_canvas->Find(field)->Find("Value/Caret")->GetComponent<RectTransform>()->AnchoredPosition().x;
    }
    // Takes the list and leaves an empty one in its place.
    std::vector<std::string> Heard() { return std::exchange(m_canvas->GetComponent<EditListener>()->heard, {}); }

    SceneObject* m_canvas = nullptr;
};

TEST_F(TextFieldTest, AClickedFieldTakesTypingUntilEnterOrAPressElsewhere) {
    // As a stray text event would come: the field, not the window, keeps it out.
    Input::Get().QueueKey({Key::Text, "typed before any click"});
    Step();
    EXPECT_EQ(TextOf("First/Value"), "12");
    EXPECT_TRUE(IsShowing("Second/Hint"));

    EXPECT_FALSE(IsShowing("First/Value/Caret"));
    Press("First");
    EXPECT_TRUE(Input::IsTextInputOn());
    EXPECT_TRUE(IsShowing("First/Value/Caret"));
    const float caretAfterTwo = CaretX("First");
    Type("3");
    EXPECT_GT(CaretX("First"), caretAfterTwo) << "the caret follows the text";
    // Three backspaces remove "123" entirely, so the caret ends up left of where it stood after
    // "12".
    Type("\b\b\b");
    EXPECT_LT(CaretX("First"), caretAfterTwo);
    Type("15<b>\n");
    // Enter ends the edit without becoming part of the text, and the typed "<b>" is kept as plain
    // characters.
    EXPECT_THAT(Heard(), ElementsAre("15<b>"));
    EXPECT_FALSE(Input::IsTextInputOn());
    EXPECT_EQ(TextOf("First/Value"), "15<b>");

    Press("Second");
    EXPECT_FALSE(IsShowing("Second/Hint"));
    Type("\xc3\xa9t\xc3\xa9s\b\b");
    Press("First");
    // The limit of three drops the "s", and the two backspaces then take off the last accented
    // letter and the "t". Counting bytes would give another result, since each accented letter has
    // two.
    EXPECT_THAT(Heard(), ElementsAre("\xc3\xa9"));
    // Second's edit ended, but First took over in the same press, so text input stays on.
    EXPECT_TRUE(Input::IsTextInputOn());

    Type("!");
    EXPECT_EQ(TextOf("First/Value"), "15<b>!");
    RunFor(0.6s);
    EXPECT_FALSE(IsShowing("First/Value/Caret")) << "the caret blinks";
    // The middle of the window belongs to neither field, so this ends the edit.
    Tap({270, 480});
    EXPECT_THAT(Heard(), ElementsAre("15<b>!"));
    EXPECT_FALSE(Input::IsTextInputOn());
    Type("\n");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TextFieldTest, ItsCharacterLimitHoldsForSetTextAndDeleteIsNoCharacter) {
    Press("Second");
    // An octal escape ends after three digits, so the "b" stays a letter; in "\x7fb" it would be
    // read as part of the number.
    Type("a\177b");
    EXPECT_EQ(TextOf("Second/Value"), "ab");
    m_canvas->Find("Second")->GetComponent<TextField>()->SetText("\xc3\xa9t\xc3\xa9s");
    EXPECT_EQ(TextOf("Second/Value"), "\xc3\xa9t\xc3\xa9");
}

TEST_F(TextFieldTest, AFieldThatGoesAwayGivesBackTheKeyboardWithoutEndingItsEdit) {
    Press("Second");
    Type("ab");
    m_canvas->Find("Second")->SetActive(false);
    Step();
    EXPECT_FALSE(Input::IsTextInputOn());
    // "ab" was typed but never reported: being switched off is not the same as finishing the edit.
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Engine
