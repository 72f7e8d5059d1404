/*
 * Checks what the app derives from the device: language codes, keyboard names, the advertising id,
 * local notifications and the vendor id, along with the digests and the debug text of tables.
 * Device facts are set on the fixture before the app starts or restarts, since the tests read the
 * results only after that. Some tests do without a scene and create the settings manager on an
 * object of their own, to which the plugin's answer is then sent as a message.
 */
#include "platform/device/Device.h"

#include "core/debugging/Debugger.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/Tarvok.h"
#include "core/utils/Crypto.h"
#include "core/utils/VendorID.h"
#include "engine/scene/Scenes.h"
#include "support/AppTest.h"

namespace {

using namespace testing;
using namespace TQCore;
using namespace TQCore::Utils;
using Platform::JsonList;
using Platform::JsonTable;

using DeviceServices = Testing::AppTest;

// Chinese is told apart by script: the tag for Taiwan loses its region, and zh-CN, which names no
// script, gains Hans. Portuguese keeps its region.
TEST_F(DeviceServices, TheLanguageTagBecomesALanguageCode) {
    for (const auto& [tag, code] :
         {std::pair{"zh-Hant-TW", "zh_Hant"}, {"zh-CN", "zh_Hans"}, {"pt-BR", "pt_BR"}, {"fr", "fr"}}) {
        m_deviceFacts.languageTag = tag;
        Restart();
        EXPECT_EQ(Vodevudu::Core()->DeviceGetLanguageCode(), code);
    }
}

TEST_F(DeviceServices, KeyboardsAreNamedInTheirOwnLanguageAndUnknownOnesLeftOut) {
    // Both separators are accepted and come out as hyphens. Left out are xx_YY, the empty entry,
    // "english" and fr_ZZ, whose language is known but whose region is not. The remaining six keep
    // their order.
    m_deviceFacts.keyboardLanguages = {"fr_CA",      "zh_Hant_TW", "xx_YY", "",      "english",
                                       "sr_Latn_RS", "pt-BR",      "zh_TW", "fr_ZZ", "zh_CN"};
    StartWithoutScene();
    DeviceSettings& settings =
        Engine::SceneObject::Create("Unaddressed").AddComponent<DeviceSettingsManager>().Settings();
    using Keyboard = DeviceSettings::InstalledKeyboard;
    const std::vector<Keyboard>& keyboards = settings.GetKeyboards();
    EXPECT_THAT(
        keyboards,
        ElementsAre(Keyboard{"fr-CA", "fran\u00e7ais"}, Keyboard{"zh-Hant-TW", "\u4e2d\u6587\uff08\u7e41\u9ad4\uff09"},
                    Keyboard{"sr-Latn-RS", "srpski (latinica)"}, Keyboard{"pt-BR", "portugu\u00eas"},
                    Keyboard{"zh-TW", "\u4e2d\u6587\uff08\u7e41\u9ad4\uff09"}, Keyboard{"zh-CN", "\u4e2d\u6587"}));
    // The second call returns the same list object, so references handed out earlier stay valid.
    EXPECT_EQ(&settings.GetKeyboards(), &keyboards);
}

TEST_F(DeviceServices, RequestsForTheAdvertisingIdWaitForAWellFormedAnswer) {
    StartWithoutScene();
    auto& manager = Engine::SceneObject::Create("Unaddressed").AddComponent<DeviceSettingsManager>();
    std::vector<std::string> heard;
    const auto ask = [&](const char* who) {
        return manager.Settings().RunAdvertisingIdPlugin([&heard, who](const std::string& id, bool allowed) {
            heard.push_back(fmt::format("{} {} {}", who, id, allowed));
        });
    };
    // False means that the callback has to wait; true, as for "late" below, means that it was
    // called at once from a stored answer.
    EXPECT_FALSE(ask("first"));
    EXPECT_FALSE(ask("second"));
    // A usable answer is an id, a tilde and a boolean in either case. The first two lack that and
    // leave the callers waiting; "id~TRUE" serves both. The last one has nobody to call but
    // replaces the stored value, hence false for "late".
    for (const char* answer : {"bare", "odd~maybe", "id~TRUE", "id~false"})
        manager.Object().SendMessage("_OnAdvertisingIDReceived", answer);
    EXPECT_TRUE(ask("late"));
    EXPECT_THAT(heard, ElementsAre("first id true", "second id true", "late id false"));
}

TEST_F(DeviceServices, NotificationsArePendingOnlyWhileThePlayerIsAway) {
    // The entry with time 0 is never scheduled, and 2999 ms is cut to 2 whole seconds, not rounded
    // to 3.
    PatchSettings(R"({"pushNotificationInfos": [
        {"timeInMilliSeconds": 0, "title": "PushMessage.Title2", "message": "PushMessage.Body2"},
        {"timeInMilliSeconds": 2999, "title": "PushMessage.Title1", "message": "PushMessage.Body1"}]})");
    Start();
    const auto& pending = Engine::State<Platform::Device>().ScheduledNotifications();
    // The second absence shows that notifications are scheduled afresh after a resume and do not
    // pile up.
    for (int absence = 0; absence < 2; ++absence) {
        Pause();
        EXPECT_THAT(pending, ElementsAre(FieldsAre(_, 2s, "Ready, aim...", StartsWith("Your next target"))));
        Resume();
        EXPECT_THAT(pending, IsEmpty());
    }
}

TEST_F(DeviceServices, TheVendorIdIsTheDevicesDigestUnlessOneIsSaved) {
    Start();
    EXPECT_EQ(VendorID::get(), Encryption::CalculateMD5Hash(Engine::State<Platform::Device>().UniqueId()));
    // The saved value takes effect after the restart and wins over the digest of the device's id.
    Tarvok::SetString("vendor_id", "kept");
    Restart();
    EXPECT_EQ(VendorID::get(), "kept");
}

TEST(Digests, MatchThePublishedVectorsAndHashEachForeignCharacterAsOneQuestionMark) {
    EXPECT_EQ(Encryption::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Crypto::GetHMAC("Jefe", "what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    // The two characters take two and three bytes in UTF-8, yet each counts as a single question
    // mark. Hashing the raw bytes would change the digests of such texts.
    EXPECT_EQ(Encryption::CalculateMD5Hash("caf\u00e9\u20ac"), Encryption::CalculateMD5Hash("caf??"));
    EXPECT_EQ(Crypto::GetHMAC("\u00e9", "\u20ac"), Crypto::GetHMAC("?", "?"));
}

TEST(ServerObjectText, IndentsTablesAndLists) {
    const JsonTable table{{"a", "x"}, {"b", JsonList{2, nullptr}}, {"c", JsonTable{}}};
    // The layout is uneven and is compared exactly: list items each end in a comma, even the last,
    // null has a space before it, and a list's key has no space before its colon.
    EXPECT_EQ(Debugging::Debugger::ServerObjectAsString(table),
              "\n{\n\t\"a\" : \"x\",\n\t\"b\": [\n\t\t2,\n\t\t null,\n\t],\n\t\"c\" : \n\t{\n\t}\n}");
}

}  // namespace
