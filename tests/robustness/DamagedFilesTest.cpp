/*
 * Damages a saved game in one place at a time, starts the game on it and checks that progress
 * survives, that the damaged text is kept aside and that no error is logged. The damage gets finer
 * from test to test: a whole file, one letter of a bucket, a value of the wrong kind, a text
 * within a bucket. A bucket is a table stored as gzip in Base64 under "data" in an envelope of
 * JSON, itself a text in preferences.json. The fixtures build on each other and share a kept data
 * folder and m_start, the good preferences as text. A round runs in the order restore, damage,
 * start, end, compare.
 */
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

// Redraws the bytes from index `from` to the end, each with a chance of one in `oneIn`, so that 1
// redraws the whole stretch. The file must exist, as value() throws when there is nothing to give.
void Garble(const fs::path& file, Dice& dice, size_t from, size_t oneIn) {
    std::string bytes = Platform::ReadFile(file).value();
    for (size_t i = from; i < bytes.size(); ++i) {
        if (dice.OneIn(oneIn)) bytes[i] = static_cast<char>(dice.Below(256));
    }
    Platform::WriteFileAtomically(file, bytes);
}

struct Damage {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // dice passed in.
    void (*inflict)(const fs::path& file, Dice& dice);
};

// Truncated keeps the first half. GarbledBehindItsHeader spares the first quarter and hits about
// one byte in eight after it: in a file of 800 bytes, about 75 of the last 600. A reader that
// looks at the header alone would take such a file for a good one.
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
    // The loop below covers whatever files it finds, so the saved game must have produced at least
    // these four.
    ASSERT_THAT(files,
                ::testing::IsSupersetOf({DataPath() / "preferences.json", DataPath() / "protected.dat",
                                         DataPath() / "ruvex_cache.dat.gz1", DataPath() / "backend/backend.sqlite"}));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.lexically_relative(DataPath()));
        // The folder is put back first, so that just one file is damaged in each round.
        RestoreDataFolder();
        GetParam().inflict(file, m_dice);

        EXPECT_EQ(StartAndReadProgress(), m_saved);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        // Checked after the quit, so that errors logged while closing count too.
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

    // Builds the good save that the tests start from: the game runs, a mark goes into each bucket,
    // and quitting writes them out. KeepDataFolder makes the result the state that
    // RestoreDataFolder brings back.
    void SetUp() override {
        SavedGameTest::SetUp();
        Start();
        for (const char* key : ONE_KEY_OF_EACH_BUCKET) TQCore::Vodevudu::Core()->SetInt(key, 7, "_unread");
        // This text lies in the preferences directly, outside the buckets.
        Engine::State<Platform::Preferences>().SetString(CONFIRMED_BALANCES, R"({"bank":{"gems":40},"inventory":{}})");
        Quit();
        KeepDataFolder();
        // Read after the quit, which is what saves the marks.
        m_start = Platform::ReadFile(Preferences()).value();
    }

    fs::path Preferences() const { return DataPath() / "preferences.json"; }

    /// Every readable bucket in the saved preferences, opened.
    Buckets SavedBuckets(const std::string& file = "preferences.json") const {
        Buckets buckets;
        for (const auto& [key, value] : Stored(Platform::ReadFile(DataPath() / file).value())) {
            const auto* text = value.If<std::string>();
            // An envelope is a text that holds a JSON object, so other values are passed over.
            if (!text || !text->starts_with("{")) continue;
            const Platform::Json envelope = Platform::ParseJson(*text);
            const Platform::Json* data = envelope.If<Platform::JsonTable>()->Find("data");
            // An object without data is no bucket. The confirmed balances are one, with only a
            // bank and an inventory.
            if (!data) continue;
            try {
                const std::string table = TQCore::Utils::Compression::DecompressStringGZip(*data->If<std::string>());
                // The parsed value ends with this statement, so the table is copied out of it
                // here.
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
        // Starts from the good text in memory and not from the file, so that damage from an
        // earlier round cannot add up.
        Platform::JsonTable stored = Stored(m_start);
        std::string envelope = *stored.Find(bucket)->If<std::string>();
        // The 8 is the length of the text searched for, which makes `data` the index of the first
        // letter. With that at 20 and the closing quote at 120, the letter changed is at 70.
        const size_t data = envelope.find(R"("data":")") + 8;
        char& letter = envelope[data + (envelope.find('"', data) - data) / 2];
        // The letter always changes, yet stays within the Base64 alphabet, so the damage shows
        // only when the gzip data is unpacked.
        letter = letter == 'A' ? 'B' : 'A';
        stored.Set(bucket, envelope);
        Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));
        return envelope;
    }

    /// As at the beginning, with the last save and the one before alike.
    void Restore() const {
        // Has to come before the damage, so that the copy made here is a good save to fall back
        // on.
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
        // A value that was the same after both healthy starts must also outlast the damage. Of one
        // that changed, only its presence is asked.
        const Platform::Json* other = again.at(bucket).Find(key);
        return other && *other == *reference.at(bucket).Find(key);
    };
    // Each of the 18 keys must have given a bucket of its own, or the loop below would pass over
    // some in silence.
    ASSERT_EQ(std::ssize(reference), 18);

    for (const auto& [bucket, values] : reference) {
        SCOPED_TRACE(bucket);
        Restore();
        const std::string damaged = DamageOneByte(bucket);

        const Buckets after = StartAndQuit();
        EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
        // One bucket is damaged but all are compared, so a recovery at the cost of a neighbour is
        // noticed.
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
        // The text kept aside must be the damaged one, letter for letter.
        EXPECT_EQ(Platform::ReadFile(DataPath() / ("preferences.json." + bucket + ".damaged")), damaged);
        // SavedBuckets leaves out what it cannot open, so this shows that the save before still
        // holds a readable copy.
        EXPECT_TRUE(SavedBuckets("preferences.previous.json").contains(bucket));
    }
}

TEST_F(DamagedBucket, ABucketThatNoCopyDecodesStartsFromItsDefaultsAndIsKeptAside) {
    const auto setInThisTest = [](const Platform::JsonTable& table) {
        // The mark comes from SetUp alone. A bucket that started from its defaults lacks it, which
        // tells it from one that was read.
        return std::ranges::any_of(table, [](const auto& entry) { return entry.first.ends_with("_unread"); });
    };
    Restore();
    const Buckets before = SavedBuckets();
    const std::string bucket = before.begin()->first;
    const std::string damaged = DamageOneByte(bucket);
    // Now the save before is damaged in the same way, and no good copy is left.
    fs::copy_file(Preferences(), DataPath() / "preferences.previous.json", fs::copy_options::overwrite_existing);

    const Buckets after = StartAndQuit();
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("the saved value " + bucket + " starts from its defaults"));
    EXPECT_EQ(Platform::ReadFile(DataPath() / ("preferences.json." + bucket + ".damaged")), damaged);
    ASSERT_EQ(std::ssize(before), 18);
    for (const auto& [name, table] : before) {
        // The left side is false for a bucket that is absent or has lost its mark, and the damaged
        // one must be the only such bucket.
        EXPECT_EQ(after.contains(name) && setInThisTest(after.at(name)), name != bucket) << name;
    }
}

/// Envelopes as a bucket is saved in, opened and closed.
Platform::JsonTable OpenEnvelope(const std::string& text) {
    // The text must hold a JSON object, since If gives a null pointer for any other kind.
    return *Platform::ParseJson(text).If<Platform::JsonTable>();
}

std::string Data(const std::string& envelope) {
    return *OpenEnvelope(envelope).Find("data")->If<std::string>();
}

// Leaves the other fields of the envelope as they were, so that only the data is at fault.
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
    // Left empty when the file should hold the value itself, or its JSON if it is no text.
    std::optional<std::string> aside;
};

/// The damaged value that takes the place of a good text.
struct ValueDamage {
    const char* name;
    const char* key;
    /// The name of the file that keeps the damaged text aside, after "preferences.json.".
    const char* aside;
    Damaged (*inflict)(const std::string& good);

    // GoogleTest finds this through its argument and prints the name where it would otherwise
    // print the bytes of the struct.
    friend void PrintTo(const ValueDamage& damage, std::ostream* out) { *out << damage.name; }
};

// The result is Base64 text, ready to be passed to WithData.
std::string Gzipped(const Platform::JsonTable& table) {
    return TQCore::Utils::Compression::CompressStringGZip(Platform::WriteJson(table));
}

// The rows go from the outside in. First the value is of the wrong kind, then the envelope, the
// Base64, the gzip check and the inner JSON fail in turn, and then a single list within a bucket
// that opens well. The last row is a text outside the buckets.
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
         // A gzip stream ends in four bytes of CRC and four of length. A bit flipped there leaves
         // the packed data whole, so only a reader that compares the check can notice.
         std::string gzip = Platform::DecodeBase64(Data(good)).value();
         gzip[gzip.size() - 8] ^= 1;  // the first byte of the CRC
         return Damaged{WithData(good, Platform::EncodeBase64(gzip))};
     }},
    {"BadInnerJson", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY",
     [](const std::string& good) {
         // The table is halved before it is packed, so it passes the Base64 and the gzip check and
         // fails only as JSON.
         const std::string table = Gunzipped(good);
         return Damaged{
             WithData(good, TQCore::Utils::Compression::CompressStringGZip(table.substr(0, table.size() / 2)))};
     }},
    {"ATruncatedListInABucket", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY.UNLOCKED_ITEMS",
     [](const std::string& good) {
         Platform::JsonTable table = *Platform::ParseJson(Gunzipped(good)).If<Platform::JsonTable>();
         const std::string list = *table.Find("UNLOCKED_ITEMS")->If<std::string>();
         // Without its last three characters the list never closes, while the bucket around it
         // stays sound. So only the list is kept aside, not the envelope.
         table.Set("UNLOCKED_ITEMS", list.substr(0, list.size() - 3));
         return Damaged{WithData(good, Gzipped(table)), list.substr(0, list.size() - 3)};
     }},
    {"ANumberForAListInABucket", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAY.UNLOCKED_ITEMS",
     [](const std::string& good) {
         Platform::JsonTable table = *Platform::ParseJson(Gunzipped(good)).If<Platform::JsonTable>();
         // The bucket still opens, but a number stands where the text of the list belongs. It is
         // kept aside as the text "7".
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
    // Only the newest save gets the damage; the one before keeps the good text from Restore.
    Platform::JsonTable stored = Stored(m_start);
    const std::string good = *stored.Find(damage.key)->If<std::string>();
    const Damaged damaged = damage.inflict(good);
    stored.Set(damage.key, damaged.value);
    Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));

    EXPECT_EQ(StartAndReadProgress(), m_saved);
    // A save right after the start would carry the damage on if the game still held it. Kill then
    // ends the run without the saving that a quit does.
    TQCore::Vodevudu::Core()->SaveBucketData();
    Kill();

    for (const char* file : {"preferences.json", "preferences.previous.json"}) {
        const Platform::JsonTable saved = Stored(Platform::ReadFile(DataPath() / file).value());
        const Platform::Json* kept = saved.Find(damage.key);
        // The value must equal the original text itself in both files, not just have the same
        // meaning.
        EXPECT_TRUE(kept && *kept == Platform::Json(good)) << file;
    }
    // Without a text named by the damage, a text is expected aside as it is and anything else as
    // JSON, so that a null gives the word null.
    const auto* text = damaged.value.If<std::string>();
    EXPECT_EQ(Platform::ReadFile(DataPath() / (std::string("preferences.json.") + damage.aside + ".damaged")),
              damaged.aside.value_or(text ? *text : Platform::WriteJson(damaged.value)));
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DamagedValue, ::testing::ValuesIn(VALUE_DAMAGES),
                         [](const auto& info) { return info.param.name; });

/// What the game holds of a saved text once it has read it.
using Reading = Platform::Json (*)();

// Gives the names as a JSON list, so that they can be compared and written out like the other
// readings. No names give [].
Platform::Json NamesIn(const char* key) {
    Platform::JsonList names;
    for (std::string& name : TQCore::Vodevudu::Core()->GetList<std::string>(key)) names.emplace_back(std::move(name));
    return names;
}

// The default of -1 tells a missing value from a balance of zero.
constexpr Reading BANKED_GEMS = [] { return Platform::Json(TQCore::Vodevudu::Core()->GetInt("GEMS", -1)); };
// A pair of the names and the equipped item, which reads [[],""] if both are lost. The test does
// not accept that as a good reading.
constexpr Reading UNLOCKED_AND_EQUIPPED = [] {
    return Platform::Json(Platform::JsonList{NamesIn("UNLOCKED_ITEMS"),
                                             TQCore::Vodevudu::Core()->GetString("CURRENT_COSMETIC_ITEM", "")});
};
/// With the text as it is held, as a list that is no text would read as the list.
constexpr Reading SEEN_COSMETICS = [] {
    return Platform::Json(
        Platform::JsonList{NamesIn("seen_cosmetics"), TQCore::Vodevudu::Core()->GetString("seen_cosmetics", "")});
};
// The sub key is joined to the key, so this reads item_json0, the name under which the table below
// damages it.
constexpr Reading FIRST_EVENT = [] {
    return Platform::Json(TQCore::Vodevudu::Core()->GetString("item_json", "", "0"));
};
constexpr Reading FIRST_ENTRY = [] {
    return Platform::Json(Engine::State<Platform::Preferences>().GetString("transhist_transaction_1"));
};
// At this scope the name is a reading. Within DamagedBucket and the classes derived from it, the
// same name is the key.
constexpr Reading CONFIRMED_BALANCES = [] {
    return Platform::Json(Engine::State<Platform::Preferences>().GetString("transhist_confirmed_balances"));
};

// Both entries are well formed and differ in index and amount, so one that stands in the other's
// place can be told apart.
constexpr auto ENTRY_1 = R"({"mutationIndex":1,"amount":5,"type":"transaction","objectKey":"gems"})";
constexpr auto ENTRY_2 = R"({"mutationIndex":2,"amount":6,"type":"transaction","objectKey":"gems"})";

/// A damage to a saved text of one kind: the text under `key` in the preferences, or under `nested` within the
/// bucket at `key`.
struct TextDamage {
    const char* name;
    const char* key;
    // Null when the text lies directly under `key`.
    const char* nested;
    // Gives any JSON value and not just a text, as some rows put a number or a list where a text
    // was.
    Platform::Json (*inflict)(const std::string& good);
    // Has to reach the very text that the row damages, or the comparison would say nothing about
    // it.
    Reading read;
};

// Accepts any JSON value as the list, so that Names(5) gives {"savedList":5}, which parses but
// holds no list.
Platform::Json Names(Platform::Json list) {
    return Platform::WriteJson(Platform::JsonTable{{"savedList", std::move(list)}});
}

// The first half of a JSON object lacks its closing brace and no longer parses.
Platform::Json Halved(const std::string& good) {
    return good.substr(0, good.size() / 2);
}

// The crash test at the end takes the second row by its index, so that row has to keep its place.
constexpr TextDamage TEXT_DAMAGES[] = {
    {"ABucket", "BUCKET_GAMEPLAY", nullptr, [](const std::string& good) { return Platform::Json(WithData(good, "*")); },
     BANKED_GEMS},
    {"AListReadAtStart", "BUCKET_GAMEPLAY", "UNLOCKED_ITEMS",
     [](const std::string&) {
         // Sound JSON with a sound list, but of numbers where names belong.
         return Names(Platform::JsonList{1, 2});
     },
     UNLOCKED_AND_EQUIPPED},
    {"AListReadLater", "BUCKET_GAMEPLAYSUBMODULE", "seen_cosmetics",
     [](const std::string&) {
         return Names(Platform::JsonList{1, 2});
     },
     SEEN_COSMETICS},
    {"AJournalEntry", "transhist_transaction_1", nullptr, &Halved, FIRST_ENTRY},
    {"TheConfirmedBalances", "transhist_confirmed_balances", nullptr, &Halved, CONFIRMED_BALANCES},
    {"AStoredEvent", "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", "item_json0",
     [](const std::string&) { return Platform::Json(7); }, FIRST_EVENT},
    // Shapes that a reader could take for good ones.
    {"AListThatIsNoText", "BUCKET_GAMEPLAYSUBMODULE", "seen_cosmetics",
     [](const std::string& good) { return Platform::ParseJson(good); }, SEEN_COSMETICS},
    {"AListThatIsANumber", "BUCKET_GAMEPLAY", "UNLOCKED_ITEMS", [](const std::string&) { return Names(5); },
     UNLOCKED_AND_EQUIPPED},
    {"ANumberAmongNames", "BUCKET_GAMEPLAY", "UNLOCKED_ITEMS",
     [](const std::string&) {
         // The first name is good, so a reader that takes what it can would end up with a shorter
         // list instead of turning to the save before.
         return Names(Platform::JsonList{"Sparks", 5});
     },
     UNLOCKED_AND_EQUIPPED},
    {"AnotherEntrysText", "transhist_transaction_1", nullptr,
     [](const std::string&) { return Platform::Json(ENTRY_2); }, FIRST_ENTRY},
    {"BalancesAsAList", "transhist_confirmed_balances", nullptr,
     [](const std::string&) { return Platform::Json("[]"); }, CONFIRMED_BALANCES},
    {"ALedgerThatIsNoTable", "transhist_confirmed_balances", nullptr,
     [](const std::string&) { return Platform::Json(R"({"bank":40,"inventory":{}})"); }, CONFIRMED_BALANCES},
    {"ASumThatIsNoNumber", "transhist_confirmed_balances", nullptr,
     [](const std::string&) { return Platform::Json(R"({"bank":{"gems":"40"},"inventory":{}})"); }, CONFIRMED_BALANCES},
};

/// How the run after the damage ends, before the run that reads the text.
enum class FirstRun {
    /// Two runs in a row do.
    QuitsBeforeTheTextIsRead,
    // Here the first save is the one that the test itself asks for.
    IsKilledAfterItsFirstSave,
    /// The same, with a first save that the game makes as it starts, before the market has read its journal.
    IsKilledAfterASaveAsItStarts,
};

/// Every kind of saved text that the game keeps, damaged and then read in a later run. The game is offline, so that
/// the journal's entries wait to be sent and are saved again.
class DamagedTexts : public DamagedBucket {
protected:
    void SetUp() override {
        // The base makes a good save first, and the journal is then written into its text.
        DamagedBucket::SetUp();
        SetReachable(false);
        Platform::JsonTable stored = Stored(m_start);
        // The entries have the ids 1 and 2. With 0 as the last one sent and 3 as one past the
        // newest, both still wait.
        stored.Set("transhist_transaction_id", 3);
        stored.Set("last_transhist_transaction_id", 0);
        stored.Set("transhist_transaction_1", ENTRY_1);
        stored.Set("transhist_transaction_2", ENTRY_2);
        Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));
        // The hook is set before each start and looks at the counter at each write, so a test can
        // change the limit between runs.
        BeforeEveryStart([this] {
            Engine::State<Platform::Preferences>().SetWriteHook([this](Platform::WriteStep step) {
                // Without a value there is no limit. Otherwise a write is counted at its Create
                // step alone, and at 0 it is refused there. With 1, the first write gets through
                // and those after it do not.
                if (step != Platform::WriteStep::Create || !m_savesBeforeTheKill) return;
                if (*m_savesBeforeTheKill == 0) throw Platform::FileError("killed");
                --*m_savesBeforeTheKill;
            });
        });
        Start();
        // Set through the running game, so that the lists are stored in the form that the game
        // itself writes.
        TQCore::Vodevudu::Core()->SetList<std::string>("UNLOCKED_ITEMS", {"Sparks", "Confetti"});
        TQCore::Vodevudu::Core()->SetString("CURRENT_COSMETIC_ITEM", "Confetti");
        TQCore::Vodevudu::Core()->SetList<std::string>("seen_cosmetics", {"Sparks", "Cards"});
        Quit();
        // Takes the place of what the base kept, so that Restore and Damage work from the same
        // save.
        KeepDataFolder();
        m_start = Platform::ReadFile(Preferences()).value();
    }

    /// With `saveAtStart`, the preferences also hold a key as earlier versions kept it, which the game moves and saves
    /// as it starts.
    void Damage(const TextDamage& damage, bool saveAtStart) const {
        Platform::JsonTable stored = Stored(m_start);
        const std::string held = *stored.Find(damage.key)->If<std::string>();
        if (!damage.nested) {
            stored.Set(damage.key, damage.inflict(held));
        } else {
            // The bucket is opened, changed in one value and closed again with a correct check, so
            // nothing but the nested text is bad.
            Platform::JsonTable table = *Platform::ParseJson(Gunzipped(held)).If<Platform::JsonTable>();
            table.Set(damage.nested, damage.inflict(*table.Find(damage.nested)->If<std::string>()));
            stored.Set(damage.key, WithData(held, Gzipped(table)));
        }
        if (saveAtStart) stored.Set("authCreationKey", "kept by an earlier version");
        Platform::WriteFileAtomically(Preferences(), Platform::WriteJson(std::move(stored), 2));
    }

    /// Starts, and plays past the moment at which the game reads what it reads soon after the start.
    Platform::Json StartAndRead(Reading read) {
        // The game is left running, so a test calls Kill before it restores the folder or starts
        // again.
        Start();
        RunFor(3s);
        return read();
    }

    /// In the next runs, no save after this many reaches the disk, as if the game had been killed after them.
    std::optional<int> m_savesBeforeTheKill;
};

class DamagedText : public DamagedTexts, public ::testing::WithParamInterface<std::tuple<TextDamage, FirstRun>> {};

std::string DamagedTextName(const ::testing::TestParamInfo<DamagedText::ParamType>& info) {
    // Indexed by the value of FirstRun, so the order must be that of the enum. The first damage
    // with the second kind of run is named ABucket_KilledAfterTheFirstSave.
    constexpr const char* RUNS[] = {"_QuitBeforeItIsRead", "_KilledAfterTheFirstSave", "_KilledAfterASaveAtStart"};
    return std::get<0>(info.param).name + std::string(RUNS[static_cast<int>(std::get<1>(info.param))]);
}

TEST_P(DamagedText, IsReadFromTheSaveBeforeInTheNextRun) {
    const auto& [damage, firstRun] = GetParam();
    Restore();
    // The expected reading comes from a run on the undamaged save, so it need not be written out
    // for each row.
    const Platform::Json good = StartAndRead(damage.read);
    Kill();
    // Not what a text that is lost reads as.
    ASSERT_THAT(Platform::WriteJson(good), ::testing::Not(::testing::AnyOf("\"\"", "[[],\"\"]", "[]", "-1")));

    Restore();
    Damage(damage, firstRun == FirstRun::IsKilledAfterASaveAsItStarts);
    if (firstRun == FirstRun::QuitsBeforeTheTextIsRead) {
        // Twice, as the save before of the second is the first's.
        for (int run = 0; run < 2; ++run) {
            Start();
            Quit();
        }
    } else {
        // One save gets through. For a kill after the first save, that is the one asked for below.
        // With a save at the start, that one uses up the limit and the one below no longer reaches
        // the disk.
        m_savesBeforeTheKill = 1;
        Start();
        TQCore::Vodevudu::Core()->SaveBucketData();
        RunFor(2s);
        Kill();
        // The limit is lifted before the run that is checked, which can save as usual.
        m_savesBeforeTheKill.reset();
    }
    EXPECT_EQ(StartAndRead(damage.read), good);
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
}

// Thirteen damages and three kinds of run make 39 tests.
INSTANTIATE_TEST_SUITE_P(, DamagedText,
                         ::testing::Combine(::testing::ValuesIn(TEXT_DAMAGES),
                                            ::testing::Values(FirstRun::QuitsBeforeTheTextIsRead,
                                                              FirstRun::IsKilledAfterItsFirstSave,
                                                              FirstRun::IsKilledAfterASaveAsItStarts)),
                         &DamagedTextName);

/// Online, the game saves the preferences alone as it moves the sign-in key that an earlier version kept and again once
/// the backend has taken the journal's entries, before it saves any bucket.
TEST_F(DamagedTexts, ATextInABucketOutlastsTheSavesOfThePreferencesAlone) {
    for (const TextDamage& damage : TEXT_DAMAGES) {
        // A text directly in the preferences has no bucket around it, so this case does not
        // concern it.
        if (!damage.nested) continue;
        SCOPED_TRACE(damage.name);
        Restore();
        // Turned off again, as the round before left the backend reachable.
        SetReachable(false);
        const Platform::Json good = StartAndRead(damage.read);
        Kill();

        Restore();
        Damage(damage, true);
        SetReachable(true);
        Start();
        RunFor(3s);
        // Kill and not Quit, since a quit would save the buckets as well.
        Kill();
        const Platform::JsonTable saved = Stored(Platform::ReadFile(Preferences()).value());
        const Platform::Json* sent = saved.Find("last_transhist_transaction_id");
        // The last id sent has gone from 0 to 2, so the preferences were saved after the damage.
        // Without such a save, the reading below would prove nothing.
        ASSERT_TRUE(sent && *sent == Platform::Json(2)) << "the journal is sent and saved";
        EXPECT_EQ(StartAndRead(damage.read), good);
        Kill();
    }
    EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
}

TEST_F(DamagedTexts, ACrashAtEveryStartKeepsOneCopyOfTheDamage) {
    const TextDamage& damage = TEXT_DAMAGES[1];
    // Fails if the rows change places and the index above picks another damage.
    ASSERT_EQ(std::string(damage.nested), "UNLOCKED_ITEMS");
    Restore();
    const Platform::Json good = StartAndRead(damage.read);
    Kill();
    Restore();
    Damage(damage, false);

    // No save gets through at all, so the damaged text stays on the disk and each of the 20 starts
    // meets it anew.
    m_savesBeforeTheKill = 0;
    for (int run = 0; run < 20; ++run) {
        StartAndRead(damage.read);
        Kill();
    }
    m_savesBeforeTheKill.reset();
    EXPECT_EQ(StartAndRead(damage.read), good);
    const auto keptAside = [&](const fs::path& file) {
        // Compares only the beginning of the name, so that further copies with a longer ending
        // would be counted too.
        return file.filename().native().starts_with("preferences.json.BUCKET_GAMEPLAY.UNLOCKED_ITEMS.damaged");
    };
    EXPECT_EQ(std::ranges::count_if(DataFiles(), keptAside), 1);
}

}  // namespace
