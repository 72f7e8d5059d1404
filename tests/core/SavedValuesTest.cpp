/*
 * Checks that values set through the core facade reach the preferences in buckets and come back
 * after a restart, a pause, a crash or damage. Most tests set up stored state, start the app, and
 * read it through typed getters whose default shows when nothing usable was found. What is stored
 * before a start must go through BeforeEveryStart, so that it is there when the buckets load. The
 * last test builds buckets directly and saves them by hand, to control which save holds the good
 * copy.
 */
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/savedata/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/Compression.h"
#include "platform/config/Version.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"

namespace {

using namespace TQCore;

struct SavedValues : Testing::AppTest {
    static CoreAccess& Core() { return *Vodevudu::Core(); }
    static Platform::Preferences& Store() { return Engine::State<Platform::Preferences>(); }
};

TEST_F(SavedValues, SurviveARestartInTheirEnvelope) {
    Start();
    Core().SetInt("GEMS", 7, "_a");
    // JSON has no number for NAN, so it is stored as null, and the read after the restart gives
    // the default 2.
    Core().SetFloat("GEMS", NAN);
    Core().SetLong("simple_bank_money", 1LL << 60);
    Core().SetList<std::string>("unlocked_items", {"caf\u00e9", "\""});
    // No bucket lists this key, so the value does not outlast the app and the later read gives its
    // default 5.
    Core().SetInt("nobody_owns_this", 1);
    Restart();

    EXPECT_EQ(Core().GetInt("GEMS", 0, "_a"), 7);
    EXPECT_EQ(Core().GetFloat("GEMS", 2), 2);
    EXPECT_EQ(Core().GetLong("simple_bank_money", 0), 1LL << 60);
    EXPECT_THAT(Core().GetList<std::string>("unlocked_items"), testing::ElementsAre("caf\u00e9", "\""));
    EXPECT_EQ(Core().GetInt("nobody_owns_this", 5), 5);
    EXPECT_EQ(Core().GetUseStats()->GetNumberOfBoots(), 2);
    // The whole text is compared, so spacing and the order in which the keys were set count. The
    // suffix is simply joined to the key: GEMS and _a become GEMS_a.
    EXPECT_EQ(Store().GetString("BUCKET_GAMEPLAY"),
              fmt::format(R"({{"version":"{}", "compressed":true, "data":")", Platform::AppInfo::VERSION) +
                  Utils::Compression::CompressStringGZip(R"({"GEMS_a":7, "GEMS":null})") + "\"}");
}

TEST_F(SavedValues, ReadOlderFormsAndKeepAnUnreadableBucketAside) {
    // Covers a bucket without envelope, one whose data cannot be unpacked, a value stored directly
    // under its own key, an uncompressed envelope with its values beside the flag, and an empty
    // entry.
    BeforeEveryStart([] {
        Store().SetString("BUCKET_GAMEPLAY", R"({"GEMS":2})");
        Store().SetString("BUCKET_GAMEPLAYSUBMODULE", R"({"compressed":true, "data":"!"})");
        Store().SetInt("prize_box_keys", 3);
        Store().SetString("Audio", R"({"compressed":false, "MUSIC_ENABLED_unread":0})");
        Store().SetString("BUCKET_RATING", "");
    });
    Start();
    Core().SaveBucketData();

    EXPECT_EQ(Core().GetInt("GEMS", 0), 2);
    // The stored 2 reads as false, not as true and not as the default.
    EXPECT_FALSE(Core().GetBool("GEMS", true));
    // The older value has no suffix in its key, yet it is found whatever suffix is asked for.
    EXPECT_EQ(Core().GetInt("prize_box_keys", 0, "any"), 3);
    EXPECT_EQ(Core().GetInt("MUSIC_ENABLED", 5, "_unread"), 0);
    // An empty entry is an empty bucket, not damage.
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "preferences.json.BUCKET_RATING.damaged"));
    // With no earlier copy, the bucket starts empty.
    EXPECT_EQ(Core().GetLong("simple_bank_money", -1), -1);
    EXPECT_EQ(Platform::ReadFile(DataPath() / "preferences.json.BUCKET_GAMEPLAYSUBMODULE.damaged"),
              R"({"compressed":true, "data":"!"})");
    EXPECT_NE(Store().GetString("BUCKET_GAMEPLAYSUBMODULE"), R"({"compressed":true, "data":"!"})");
}

TEST_F(SavedValues, AValueOfAnotherTypeGivesTheDefault) {
    Start();
    Core().SetString("GEMS", "2.5");
    EXPECT_EQ(Core().GetInt("GEMS", 9), 9);
    EXPECT_EQ(Core().GetFloat("GEMS", 9), 2.5f);
    // Text that is no whole number gives 0 here, while GetInt above gives its default.
    EXPECT_EQ(Core().GetLong("GEMS", 9), 0);
    EXPECT_THAT(Core().GetList<int>("GEMS"), testing::IsEmpty());

    Core().SetInt("GEMS", 4);
    EXPECT_EQ(Core().GetString("GEMS", "none"), "none");
    EXPECT_EQ(Core().GetLong("GEMS", 9), 9);

    // Keys and values are parallel lists. The key b has no value at its index, so only the pair a
    // and 1 is read.
    Core().SetString("GEMS", R"({"key":["a","b"],"value":[1]})");
    EXPECT_THAT((Core().GetDictionary<std::string, int>("GEMS")), testing::ElementsAre(testing::Pair("a", 1)));
    // Its key does not say that it holds texts to decode, so they would be decoded only after saves that may already
    // have put their damage over the save before.
    EXPECT_THAT(m_log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("\"GEMS\" are not decoded as BUCKET_GAMEPLAY"),
                                     testing::HasSubstr("\"GEMS\" are not decoded as BUCKET_GAMEPLAY")));
}

TEST_F(SavedValues, ABackendCopyFillsGapsAndRaisesCountersButOverwritesNothing) {
    StartWithoutScene();
    SaveData::BucketAds ours, theirs;
    ours.SetValue("low", 1);
    ours.SetValue("high", 9);
    for (const char* key : {"low", "high", "new"}) theirs.SetValue(key, 5);
    const auto held = [&] { return Utils::JsonSerializer::JsonEncode(ours.GetData()); };

    ours.HandleServerData(theirs.GetCompressedData());
    EXPECT_EQ(held(), R"({"low":1, "high":9, "new":5})");
    // Merging only adds missing keys, so low stays 1 until this comparison raises it to 5. The 9
    // of high is larger than 5 and stays, and absent, which neither side has, is not created.
    for (const char* key : {"low", "high", "absent"}) ours.CompareKeysGreater(theirs.GetData(), key, "");
    EXPECT_EQ(held(), R"({"low":5, "high":9, "new":5})");
}

TEST_F(SavedValues, ACrashKeepsWhatWasSavedAtTheLastPause) {
    Start();
    Core().SetInt("GEMS", 1);
    // Deletes GEMS_absent only. GEMS itself must still be 1 when the pause saves it.
    Core().DeleteKey("GEMS", "_absent");
    Pause();
    Resume();
    // This deletion is never saved, because the app is killed before another pause. The next start
    // therefore finds 1 again.
    Core().DeleteKey("GEMS");
    Kill();
    Start();
    EXPECT_EQ(Core().GetInt("GEMS", 0), 1);
}

/// No bucket of the game keeps a dictionary; this one does.
struct BucketScores final : SaveData::BucketBase {
    BucketScores() : BucketBase("BUCKET_SCORES", {{"scores", &SaveData::ReadDictionary<std::string, int>}}) {}
};

TEST_F(SavedValues, ADamagedDictionaryIsMendedAsItsBucketLoadsBeforeAnyLaterSave) {
    const std::string good = R"({"key":["a"],"value":[1]})";
    const auto saveWithScores = [](const std::string& scores) {
        BucketScores bucket;
        bucket.SetValue("scores", scores);
        bucket.SaveToDisk();
        ASSERT_TRUE(Store().Save());
    };
    StartWithoutScene();
    saveWithScores(good);
    // The second save leaves the damaged text in the current file and the good text in the save
    // before it, which is where mending has to find it.
    saveWithScores(R"({"key":5})");
    Kill();

    StartWithoutScene();
    // This bucket is gone at the end of the statement and is never saved. The mended text must
    // therefore reach the preferences during the load, or the two saves below would push out the
    // last good copy.
    BucketScores().LoadFromDisk();
    // The preferences alone are saved twice, as the journal and the sign-in save them, before any bucket is saved: the
    // second save keeps the first's file as the save before.
    for (int save = 1; save <= 2; ++save) {
        Store().SetInt("saved_again", save);
        Store().Save();
    }
    Kill();
    StartWithoutScene();
    BucketScores scores;
    scores.LoadFromDisk();
    const Platform::Json* kept = scores.GetValue("scores");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, Platform::Json(good));
}

}  // namespace
