/*
 * Opens the settings pop-up over the main scene, presses its buttons and looks at the effect on
 * sound, haptics and the addresses handed to the device. What the device can do is set through
 * members of the fixture, before the app starts where the start depends on it. Pop-ups need time
 * to come and go, hence the RunFor calls between presses.
 */
#include "core/facade/Tarvok.h"
#include "core/facade/access/HapticsAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "game/screens/settings/PopUpSettings.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"

using namespace Trackmire;

namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using TQCore::Vodevudu;

class SettingsPopUpTest : public Testing::StageTest {
protected:
    void Open() {
        PopUpSettings::ShowPopup<PopUpSettings>(PopUpSettings::TEMPLATE_PATH);
        RunFor(0.5s);
    }
    static std::pair<bool, bool> MusicAndEffects() {
        return {Vodevudu::Audio()->MusicEnabled(), Vodevudu::Audio()->SFXEnabled()};
    }
};

TEST_F(SettingsPopUpTest, TheSoundSwitchFollowsTheMusicAndTakesTheEffectsAlong) {
    StartToMainScene();
    // Only the music is turned off here, so the first press has to turn it back on. The effects
    // must end up equal to the music after both presses.
    Vodevudu::Audio()->SetMusicEnabled(false);
    Open();
    Press("SoundToggle");
    EXPECT_EQ(MusicAndEffects(), std::pair(true, true));
    Press("SoundToggle");
    EXPECT_EQ(MusicAndEffects(), std::pair(false, false));

    Press("CloseButton");
    RunFor(0.5s);
    EXPECT_FALSE(PopUpSettings::IsTherePopupActive());
}

TEST_F(SettingsPopUpTest, TheFrameworksTwinLeavesTheMusicAlone) {
    StartToMainScene();
    // The template replaces the usual one under the same path, so it must be defined before the
    // button is pressed. The button then opens the framework's pop-up, whose switch changes the
    // effects alone.
    Define(PopUpSettings::TEMPLATE_PATH, R"({
        "components": {"TQUserInterface.PopUpSettings":
            {"soundToggle": "SoundToggle", "hapticToggleGroup": ".", "hapticToggle": "SoundToggle"}},
        "children": [{"template": "UI/Toggle", "name": "SoundToggle",
                      "components": {"UIAnimator": {}, "Button": {"onClick": "OnSoundTogglePressed"}}}]})");
    Spawn(R"({"components": {"SettingsButton": {}}})").SendMessage("OnPress");
    RunFor(0.5s);
    Press("SoundToggle");
    EXPECT_EQ(MusicAndEffects(), std::pair(true, false));
}

TEST_F(SettingsPopUpTest, TheHapticsSwitchIsOnlyThereOnADeviceThatVibrates) {
    m_deviceFacts.memoryMegabytes = 512;  // too little for haptics
    StartToMainScene();
    Open();
    Testing::Snapshot("settings_without_haptics");
    EXPECT_FALSE(IsShowing("HapticToggle"));

    // The second run starts with the default device facts. They are reset while the app is down,
    // so that the new start sees them.
    Quit();
    m_deviceFacts = {};
    StartToMainScene();
    Open();
    Press("HapticToggle");
    RunFor(0.5s);
    Testing::Snapshot("settings");
    EXPECT_FALSE(Vodevudu::Haptics()->GetEnabled());
}

TEST_F(SettingsPopUpTest, TheLinksOpenAndTheMailNeedsANetwork) {
    StartToMainScene();
    // The mail ends with the player's ID, which exists only after the login.
    ASSERT_TRUE(RunUntil([] { return Vodevudu::Server()->GetHasAuthPlayer(); }));
    Open();
    Press("EmailButton");
    Press("PrivacyPolicyButton");
    // Without a network the second mail must add no address to the list. A further pop-up opens
    // over the settings instead, which makes two.
    SetReachable(false);
    Press("EmailButton");

    EXPECT_THAT(m_openedUrls,
                ElementsAre(AllOf(StartsWith("mailto:support@trackmire.example?subject=Help%20with%20Trackmire&body="),
                                  EndsWith("%3A%20" + Vodevudu::Server()->GetPlayerID())),
                            "https://trackmire.example/privacy"));
    EXPECT_EQ(PopUpSettings::NumPopupsActive(), 2);
}

TEST_F(SettingsPopUpTest, AnAddressThatNothingCouldOpenIsShownToThePlayer) {
    m_urlsFailToOpen = true;
    StartToMainScene();
    ASSERT_TRUE(RunUntil([] { return Vodevudu::Server()->GetHasAuthPlayer(); }));
    Open();
    Press("PrivacyPolicyButton");
    RunFor(1s);
    Testing::Snapshot("cannot_open");
    EXPECT_THAT(TextOf("PopUpInfo/Body"), HasSubstr("\nhttps://trackmire.example/privacy"));

    // The first message has to go before the next one opens, or TextOf could still read the old
    // text.
    Press("OkButton");
    RunFor(1s);
    Press("EmailButton");
    RunFor(1s);
    // The player gets the bare mail address to copy, without the scheme and without the subject
    // and body that follow it in the link.
    EXPECT_THAT(TextOf("PopUpInfo/Body"), AllOf(EndsWith("\nsupport@trackmire.example"), Not(HasSubstr("mailto"))));
}

}  // namespace
