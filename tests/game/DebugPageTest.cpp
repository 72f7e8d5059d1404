/*
 * Opens the debug page in the running app, by key and directly, and types into its fields. What is
 * typed has to reach the shared DebugScript::Values, which the fields also show. The typing test
 * opens the page by its prefab, so it does not depend on the build in which F12 works.
 */
#include "core/ui/PopUpBase.h"
#include "engine/scene/loop/Input.h"
#include "game/debug/DebugScript.h"
#include "game/debug/ProjectDebugPageCreator.h"
#include "support/AppTest.h"

using namespace Trackmire;

namespace {

using TQCore::UI::PopUpBase;

class DebugPageTest : public Testing::AppTest {
protected:
    static const DebugScript::Values& Values() { return DebugScript::Values::Get(); }
};

TEST_F(DebugPageTest, F12OpensItOnlyInADebugBuild) {
    StartToMainScene();
    Engine::Input::Get().QueueKey({Engine::Key::F12});
    RunFor(0.5s);
    EXPECT_EQ(IsShowing("DebugPage"), ProjectDebugPageCreator::DEBUG_BUILD);
}

TEST_F(DebugPageTest, ItsFieldsShowTheValuesAndSetThemFromWhatIsTyped) {
    StartToMainScene();
    PopUpBase::ShowPopup("Prefabs/Debug/DebugPage");
    RunFor(0.5s);
    EXPECT_EQ(TextOf("SensitivityField/Value"), "12");
    EXPECT_EQ(TextOf("SnapField/Value"), "5");

    Press("SensitivityField");
    // The two backspaces take out the shown 12. The 3.5 is then stored a hundredfold, as 350.
    Type("\b\b3.5\n");
    EXPECT_EQ(Values().Sensitivity, 350);
    Press("SnapField");
    Type("\b0");
    // Leaving the field commits its 0 without a newline, and the value that is stored is 1.
    Press("SensitivityField");
    EXPECT_EQ(Values().SnapValue, 1);
    Type("\b\bx\n");
    EXPECT_EQ(Values().Sensitivity, 350) << "text that is no number changes nothing";

    Press("DebugPage/CloseButton");
    RunFor(0.5s);
    EXPECT_FALSE(IsShowing("DebugPage"));
}

}  // namespace
