#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/utils/Compression.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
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
        Engine::State<Platform::Preferences>().SetString(CONFIRMED_BALANCES, R"({"bank":{"gems":40},"inventory":{}})");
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
            if (!data) continue;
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

    static constexpr auto CONFIRMED_BALANCES = "transhist_confirmed_balances";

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
    const Buckets before = SavedBuckets();
    const std::string bucket = before.begin()->first;
    const std::string damaged = DamageOneByte(bucket);
    fs::copy_file(Preferences(), DataPath() / "preferences.previous.json", fs::copy_options::overwrite_existing);

    const Buckets after = StartAndQuit();
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("the saved value " + bucket + " starts from its defaults"));
    EXPECT_EQ(Platform::ReadFile(DataPath() / ("preferences.json." + bucket + ".damaged")), damaged);
    ASSERT_EQ(std::ssize(before), 18);
    for (const auto& [name, table] : before) {
        EXPECT_EQ(after.contains(name) && setInThisTest(after.at(name)), name != bucket) << name;
    }
}

/// Envelopes as a bucket is saved in, opened and closed.
Platform::JsonTable OpenEnvelope(const std::string& text) {
    return *Platform::ParseJson(text).If<Platform::JsonTable>();
}

std::string Data(const std::string& envelope) {
    return *OpenEnvelope(envelope).Find("data")->If<std::string>();
}

std::string WithData(const std::string& envelope, std::string data) {
    Platform::JsonTable table = OpenEnvelope(envelope);
    table.Set("data", std::move(data));
    return Platform::WriteJson(std::move(table));
}

std::string Gunzipped(const std::string& envelope) {
    return TQCore::Utils::Compression::DecompressStringGZip(Data(envelope));
}

/// A damaged value, and the text that is kept aside for it when that is not the value as stored.
struct Damaged {
    Platform::Json value;
    std::optional<std::string> aside;
};

/// The damaged value that takes the place of a good text.
struct ValueDamage {
    const char* name;
    const char* key;
    /// The name of the file that keeps the damaged text aside, after "preferences.json.".
    const char* aside;
    Damaged (*inflict)(const std::string& good);

    friend void PrintTo(const ValueDamage& damage, std::ostream* out) { *out << damage.name; }
};

std::string Gzipped(const Platform::JsonTable& table) {
    return TQCore::Utils::Compression::CompressStringGZip(Platform::WriteJson(table));
}

constexpr ValueDamage VALUE_DAMAGES[] = {
    {"ANumber", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY", [](const std::string&) { return Damaged{7}; }},
    {"Null", "GDPR", "GDPR", [](const std::string&) { return Damaged{nullptr}; }},
    {"ABoolean", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY", [](const std::string&) { return Damaged{true}; }},
    {"AnArray", "GDPR", "GDPR", [](const std::string& good) { return Damaged{Platform::JsonList{good}}; }},
    {"AnObject", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) { return Damaged{OpenEnvelope(good)}; }},
    {"AnEnvelopeThatIsNoObject", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) { return Damaged{Platform::WriteJson(Platform::JsonList{good})}; }},
    {"BadBase64", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) { return Damaged{WithData(good, "*" + Data(good))}; }},
    {"ABadGzipCheck", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) {
         std::string gzip = Platform::DecodeBase64(Data(good)).value();
         gzip[gzip.size() - 8] ^= 1;  // the first byte of the CRC
         return Damaged{WithData(good, Platform::EncodeBase64(gzip))};
     }},
    {"BadInnerJson", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) {
         const std::string table = Gunzipped(good);
         return Damaged{
             WithData(good, TQCore::Utils::Compression::CompressStringGZip(table.substr(0, table.size() / 2)))};
     }},
    {"ATruncatedListInABucket", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY.UNLOCKED_ITEMS",
     [](const std::string& good) {
         Platform::JsonTable table = *Platform::ParseJson(Gunzipped(good)).If<Platform::JsonTable>();
         const std::string list = *table.Find("UNLOCKED_ITEMS")->If<std::string>();
         table.Set("UNLOCKED_ITEMS", list.substr(0, list.size() - 3));
         return Damaged{WithData(good, Gzipped(table)), list.substr(0, list.size() - 3)};
     }},
    {"ANumberForAListInABucket", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY.UNLOCKED_ITEMS",
     [](const std::string& good) {
         Platform::JsonTable table = *Platform::ParseJson(Gunzipped(good)).If<Platform::JsonTable>();
         table.Set("UNLOCKED_ITEMS", 7);
         return Damaged{WithData(good, Gzipped(table)), "7"};
     }},
    {"ATruncatedJournalValue", "transhist_confirmed_balances", "transhist_confirmed_balances",
     [](const std::string& good) { return Damaged{good.substr(0, good.size() / 2)}; }},
};

class DamagedValue : public DamagedBucket, public ::testing::WithParamInterface<ValueDamage> {};

TEST_P(DamagedValue, IsTakenFromTheSaveBeforeAndNeverSavedOverIt) {
    const ValueDamage& damage = GetParam();
    Restore();
    Platform::JsonTable stored = Stored(m_start);
    const std::string good = *stored.Find(damage.key)->If<std::string>();
    const Damaged damaged = damage.inflict(good);
    stored.Set(damage.key, damaged.value);
    Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));

    EXPECT_EQ(StartAndReadProgress(), m_saved);
    TQCore::Vodevudu::Core()->SaveBucketData();
    Kill();

    for (const char* file : {"preferences.json", "preferences.previous.json"}) {
        const Platform::JsonTable saved = Stored(Platform::ReadFile(DataPath() / file).value());
        const Platform::Json* kept = saved.Find(damage.key);
        EXPECT_TRUE(kept && *kept == Platform::Json(good)) << file;
    }
    const auto* text = damaged.value.If<std::string>();
    EXPECT_EQ(Platform::ReadFile(DataPath() / (std::string("preferences.json.") + damage.aside + ".damaged")),
              damaged.aside.value_or(text ? *text : Platform::WriteJson(damaged.value)));
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DamagedValue, ::testing::ValuesIn(VALUE_DAMAGES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
