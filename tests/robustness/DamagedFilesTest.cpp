#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/utils/Compression.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "robustness/SavedGameTest.h"

namespace {

namespace fs = std::filesystem;
using Testing::Dice;

void Garble(const fs::path& file, Dice& dice, size_t from, size_t oneIn) {
    std::string bytes = Platform::ReadFile(file).value();
    for (size_t i = from; i < bytes.size(); ++i) {
        if (dice.OneIn(oneIn)) bytes[i] = static_cast<char>(dice.Below(256));
    }
    Platform::WriteFileAtomically(file, bytes);
}

struct Damage {
    const char* name;
    void (*inflict)(const fs::path& file, Dice& dice);
};

constexpr Damage DAMAGES[] = {
    {"Missing", [](const fs::path& file, Dice&) { fs::remove(file); }},
    {"Empty", [](const fs::path& file, Dice&) { fs::resize_file(file, 0); }},
    {"Truncated", [](const fs::path& file, Dice&) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"Garbled", [](const fs::path& file, Dice& dice) { Garble(file, dice, 0, 1); }},
    {"GarbledBehindItsHeader",
     [](const fs::path& file, Dice& dice) { Garble(file, dice, fs::file_size(file) / 4, 8); }},
};

class DamagedFiles : public Testing::SavedGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, NoOneFileCostsThePlayerTheGameOrTheirProgress) {
    const std::vector<fs::path> files = DataFiles();
    ASSERT_THAT(files,
                ::testing::IsSupersetOf({DataPath() / "preferences.json", DataPath() / "protected.dat",
                                         DataPath() / "ruvex_cache.dat.gz1", DataPath() / "backend/backend.sqlite"}));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.lexically_relative(DataPath()));
        RestoreDataFolder();
        GetParam().inflict(file, m_dice);

        EXPECT_EQ(StartAndReadProgress(), m_saved);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return info.param.name; });

class DamagedBucket : public Testing::SavedGameTest {
protected:
    using Buckets = std::map<std::string, Platform::JsonTable>;

    /// One key of each bucket, under a sub key that nothing reads, so that every bucket is saved.
    static constexpr const char* ONE_KEY_OF_EACH_BUCKET[] = {
        "vendor_id",
        "stats_boot_count",
        "debugger_settings",
        "progress_manager_level_index",
        "IDFA_HARD_ANSWERED",
        "ads_watched",
        "agreed_",
        "banner_counter",
        "impressions_count",
        "MUSIC_ENABLED",
        "RATING_SHOWN",
        "haptic_enabled",
        "AB_TEST_GROUP",
        "item_count",
        "sent_player_install_event",
        "current_cv",
        "simple_bank_money",
        "GEMS",
    };

    void SetUp() override {
        SavedGameTest::SetUp();
        Start();
        for (const char* key : ONE_KEY_OF_EACH_BUCKET) TQCore::Vodevudu::Core()->SetInt(key, 7, "_unread");
        Quit();
        KeepDataFolder();
        m_start = Platform::ReadFile(Preferences()).value();
    }

    fs::path Preferences() const { return DataPath() / "preferences.json"; }

    /// Every readable bucket in the saved preferences, opened.
    Buckets SavedBuckets(const std::string& file = "preferences.json") const {
        Buckets buckets;
        for (const auto& [key, value] : Stored(Platform::ReadFile(DataPath() / file).value())) {
            const auto* text = value.If<std::string>();
            if (!text || !text->starts_with("{")) continue;
            const Platform::Json envelope = Platform::ParseJson(*text);
            const Platform::Json* data = envelope.If<Platform::JsonTable>()->Find("data");
            try {
                const std::string table = TQCore::Utils::Compression::DecompressStringGZip(*data->If<std::string>());
                buckets[key] = *Platform::ParseJson(table).If<Platform::JsonTable>();
            } catch (const std::runtime_error&) {
                // An unreadable bucket is missing.
            }
        }
        return buckets;
    }

    static Platform::JsonTable Stored(const std::string& preferences) {
        return *Platform::ParseJson(preferences).If<Platform::JsonTable>();
    }

    /// Changes one Base64 letter in the middle of the bucket's data in the last save, and gives the bucket's new text.
    std::string DamageOneByte(const std::string& bucket) const {
        Platform::JsonTable stored = Stored(m_start);
        std::string envelope = *stored.Find(bucket)->If<std::string>();
        const size_t data = envelope.find(R"("data":")") + 8;
        char& letter = envelope[data + (envelope.find('"', data) - data) / 2];
        letter = letter == 'A' ? 'B' : 'A';
        stored.Set(bucket, envelope);
        Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));
        return envelope;
    }

    /// As at the beginning, with the last save and the one before alike.
    void Restore() const {
        RestoreDataFolder();
        fs::copy_file(Preferences(), DataPath() / "preferences.previous.json", fs::copy_options::overwrite_existing);
    }

    /// After a start and a quit.
    Buckets StartAndQuit() {
        Start();
        Quit();
        return SavedBuckets();
    }

    std::string m_start;
};

TEST_F(DamagedBucket, ADamagedByteInAnyBucketLosesNothing) {
    Restore();
    const Buckets reference = StartAndQuit();
    Restore();
    const Buckets again = StartAndQuit();
    // What differs between two starts, such as the time of the session, is not compared.
    const auto isSteady = [&](const std::string& bucket, const std::string& key) {
        const Platform::Json* other = again.at(bucket).Find(key);
        return other && *other == *reference.at(bucket).Find(key);
    };
    ASSERT_EQ(std::ssize(reference), 18);

    for (const auto& [bucket, values] : reference) {
        SCOPED_TRACE(bucket);
        Restore();
        const std::string damaged = DamageOneByte(bucket);

        const Buckets after = StartAndQuit();
        EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
        for (const auto& [name, table] : reference) {
            if (!after.contains(name)) {
                ADD_FAILURE() << name << " is lost";
                continue;
            }
            for (const auto& [key, value] : table) {
                const Platform::Json* kept = after.at(name).Find(key);
                EXPECT_TRUE(kept && (!isSteady(name, key) || *kept == value)) << name << ' ' << key;
            }
        }
        EXPECT_EQ(Platform::ReadFile(DataPath() / ("preferences.json." + bucket + ".damaged")), damaged);
        EXPECT_TRUE(SavedBuckets("preferences.previous.json").contains(bucket));
    }
}

TEST_F(DamagedBucket, ABucketThatNoCopyDecodesStartsFromItsDefaultsAndIsKeptAside) {
    const auto setInThisTest = [](const Platform::JsonTable& table) {
        return std::ranges::any_of(table, [](const auto& entry) { return entry.first.ends_with("_unread"); });
    };
    Restore();
    const std::string bucket = SavedBuckets().begin()->first;
    const std::string damaged = DamageOneByte(bucket);
    fs::copy_file(Preferences(), DataPath() / "preferences.previous.json", fs::copy_options::overwrite_existing);

    const Buckets after = StartAndQuit();
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("the saved bucket " + bucket + " starts from its defaults"));
    EXPECT_EQ(Platform::ReadFile(DataPath() / ("preferences.json." + bucket + ".damaged")), damaged);
    ASSERT_EQ(std::ssize(after), 18);
    for (const auto& [name, table] : after) EXPECT_EQ(setInThisTest(table), name != bucket) << name;
}

}  // namespace
