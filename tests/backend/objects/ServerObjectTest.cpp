/*
 * Checks how mapped objects move between JSON tables and C++ members, and how their types and
 * names are registered. The value tests parse text into a Crate, then write one key back and
 * compare the JSON, so reading and writing are exercised together. Others cover repeated, failed
 * and deferred parses, uploads, cloning and the disk form. The Factory tests run in the engine
 * fixture and register types themselves before asking for keys or instances.
 */
#include "backend/objects/Records.h"
#include "backend/objects/ServerObjectFactory.h"
#include "support/EngineTest.h"

namespace {

using namespace Testing::Records;
using namespace TQServer::Server;
using Platform::Json;
using ::testing::ElementsAre;

Crate Parsed(std::string_view json) {
    Crate crate;
    crate.ParseResponse(Table(json));
    return crate;
}

// GenerateHashTable writes the whole object and one key is picked out, so the text shows the
// member as stored, not the input.
std::string Written(Crate& crate, const char* key) {
    return Platform::WriteJson(crate.GenerateHashTable().At(key));
}

// Unsuitable kinds leave the default: true for count still gives -1. Halves round to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4. The big value is 2^53 + 1, which a double cannot
// hold, so it has to be read as an integer. Inside lists a bad number becomes 0 to keep its
// position, while a bad entry of scores is dropped.
TEST(ServerObject, ValuesConvertOrLeaveTheMemberAlone) {
    const struct {
        const char *key, *given, *expected;
    } cases[] = {
        {"count", R"(" +12 ")", "12"},
        {"count", "2.5", "2"},
        {"count", "3.5", "4"},
        {"count", "true", "-1"},
        {"count", "null", "-1"},
        {"count", "[1]", "-1"},
        {"big", R"("9007199254740993")", "9007199254740993"},
        {"ratio", R"("1.5e1")", "15.0"},
        {"name", "7", R"("7")"},
        {"name", "0.25", R"("0.25")"},
        {"name", "false", "null"},
        {"flag", "1", "false"},
        {"flag", R"("true")", "false"},
        {"raw", R"({"a":[null]})", R"({"a":[null]})"},
        {"raw", "3", "null"},
        {"numbers", "[]", "[9]"},
        {"numbers", "5", "[9]"},
        {"numbers", R"([1,null,"3",true])", "[1,0,3,0]"},
        {"rows", "[[1],[],7]", "[[1],null,null]"},
        {"part", R"("text")", R"({"x":0,"marks":[]})"},
        {"parts", R"([null,{"x":2}])", R"([null,{"x":2,"marks":[]}])"},
        {"scores", R"({"a":"1","b":null,"c":true})", R"({"a":1})"},
        {"deep", R"({"a":null,"b":{"c":null,"d":[{"x":1}]}})", R"({"a":{},"b":{"c":[],"d":[{"x":1,"marks":[]}]}})"},
    };
    for (const auto& [key, given, expected] : cases) {
        // Doubled braces are literal braces to fmt, so key count with 2.5 becomes {"count": 2.5}.
        Crate crate = Parsed(fmt::format(R"({{"{}": {}}})", key, given));
        EXPECT_EQ(Written(crate, key), expected) << key << " from " << given;
    }
}

// The text puts deep first and flag last, yet flag is set and deep stays empty. Members are
// therefore filled in mapping order, where flag precedes every bad key and deep follows them all.
// What was read before the error is kept, not rolled back.
TEST(ServerObject, AParseErrorKeepsTheMembersBeforeIt) {
    for (const char* bad : {R"("count": "twelve")", R"("count": "1.5")", R"("count": "")", R"("count": 2147483648)",
                            R"("big": 1e19)", R"("ratio": "nan")", R"("parts": [1])", R"("byName": {"a": []})"}) {
        Crate crate;
        EXPECT_THROW(crate.ParseResponse(Table(fmt::format(R"({{"deep": {{"a": 1}}, {}, "flag": true}})", bad))),
                     ServerObjectError)
            << bad;
        EXPECT_TRUE(crate.flag);
        EXPECT_TRUE(crate.deep.empty());
    }
}

TEST(ServerObject, ALaterTableUpdatesInPlace) {
    Crate crate = Parsed(R"({"part": {"x": 1}, "scores": {"a": 1}, "byName": {"a": {"x": 1}}, "parts": [{"x": 1}]})");
    // Holding the pointers lets the later checks tell an update of the same object from a
    // replacement with equal contents.
    const auto part = crate.part;
    const auto entry = crate.byName.At("a");

    crate.ParseResponse(Table(R"({"part": {"marks": [2]}, "scores": {"b": 3}, "byName": {"a": {"marks": [2]}},
                                  "parts": [{"marks": [2]}]})"));

    // Shared parts and table entries are updated in place, so byName keeps x 1 and gains marks. A
    // list is rebuilt instead: its part has x 0 again, not the earlier 1.
    EXPECT_EQ(crate.part, part);
    EXPECT_EQ(crate.byName.At("a"), entry);
    EXPECT_EQ(Written(crate, "byName"), R"({"a":{"x":1,"marks":[2]}})");
    EXPECT_EQ(Written(crate, "scores"), R"({"a":1,"b":3})");
    EXPECT_EQ(Written(crate, "parts"), R"([{"x":0,"marks":[2]}])");
}

TEST(ServerObject, ADeferredParseReadsOnlyTheDocumentKeysUntilNeeded) {
    Crate crate = Parsed(R"({"count": 1})");
    // With false as second argument only the document's own keys are read at once; count stays 1
    // while its new value waits.
    crate.ParseResponse(Table(R"({"object_id": "a", "updated_on": 5, "count": 3})"), false);
    EXPECT_EQ(std::tie(crate.objectID, crate.updatedOn, crate.count), std::tuple("a", 5, 1));

    // Writing the disk form takes in the waiting value 3. That uses it up, so the later Populate
    // does not overwrite the 4 set by hand.
    EXPECT_EQ(crate.WriteDiskForm().At("count"), Json(3));
    crate.count = 4;
    crate.Populate();
    EXPECT_EQ(crate.count, 4);
}

TEST(ServerObject, AnUploadHoldsOnlyUploadableKeys) {
    Crate crate = Parsed(R"({"object_id": "a", "count": 1, "parts": [{"x": 2, "marks": [3]}]})");
    Platform::JsonTable table = crate.GenerateHashTable(true);
    // Unset uploadable members still appear, as null or an empty table, whereas count and
    // object_id are left out. The filter reaches nested parts as well, which lose their marks.
    EXPECT_EQ(table, Table(R"({"name": null, "part": {}, "parts": [{"x": 2}], "scores": {}})"));
    // The table already holds these keys from the call above, and writing them a second time
    // throws.
    EXPECT_THROW(crate.PopulateHashTable(table, true), ServerObjectError);
}

// The cleared numbers of the source empty those of the copy, although parsing [] would have left
// [9]. Inside part the empty marks of the source do not erase [1]; only x is taken over.
TEST(ServerObject, CloneEmptiesOnlyItsOwnArrays) {
    Crate source = Parsed(R"({"part": {"x": 5}})");
    source.numbers.clear();
    Crate copy = Parsed(R"({"part": {"marks": [1]}})");
    copy.Clone(source);
    EXPECT_TRUE(copy.numbers.empty());
    EXPECT_EQ(Written(copy, "part"), R"({"x":5,"marks":[1]})");
}

TEST(ServerObject, TheDiskFormLosesNothing) {
    // These values are easily lost on the way: a float without an exact decimal, an integer beyond
    // 2^53, an empty name and an empty row.
    Crate crate = Parsed(R"({"ratio": 0.1, "big": 9007199254740993, "name": "", "rows": [[], [1]]})");
    crate.isTempObject = true;
    crate.numbers.clear();
    crate.parts.emplace();
    crate.byName.Set("gone", nullptr);

    Crate restored;
    // The form passes through real JSON text, so number formatting and parsing are covered as well
    // as the table itself.
    restored.ReadDiskForm(Table(Platform::WriteJson(crate.WriteDiskForm())));

    EXPECT_EQ(restored.GenerateHashTable(), crate.GenerateHashTable());
    EXPECT_TRUE(restored.isTempObject);
    EXPECT_FALSE(restored.part);
    EXPECT_FALSE(restored.scores);
    // The temporary flag is restored from the disk form only; the same key in a server response is
    // ignored.
    EXPECT_FALSE(Parsed(R"({"is_temp_object": true})").isTempObject);
}

struct Nested : Part {};

// Maps "crate" and "second" twice each, to different members, to show which mapping holds.
struct Rebinder : Label {
    std::string second;
    Dictionary<std::vector<std::shared_ptr<Nested>>> nested;

    void AddMappings() override {
        Label::AddMappings();
        AddMapping("second", &Rebinder::second);
        AddMapping("crate", &Rebinder::second);
        AddMapping("second", &Rebinder::nested);
    }
};

using Factory = Testing::EngineTest;

TEST_F(Factory, RegistersKeysInOrderAndTheFirstMappingWins) {
    ServerObjectFactory::RegisterType<Rebinder>("rebinder");
    EXPECT_THAT(ServerObjectMappings::GetKeys(typeid(Rebinder)).value(),
                ElementsAre("object_id", "object_type", "deleted_on", "created_on", "updated_on", "crate", "second"));
    // Nested is named only by the element type of the losing "second" mapping, yet its keys are
    // registered along with Rebinder.
    EXPECT_TRUE(ServerObjectMappings::GetUploadable(typeid(Nested), "x"));
    EXPECT_FALSE(ServerObjectMappings::GetKeys(typeid(int)));

    Rebinder object;
    object.ParseResponse(Table(R"({"crate": "a"})"));
    // The value lands in Label's member, because the base mapped "crate" first; second stays
    // empty.
    EXPECT_EQ(std::tie(object.crate, object.second), std::tuple("a", ""));
}

// Label asks for a name already taken, so it ends up with none. Crate takes a second name, "box",
// but still reports its first. Lookup is case-sensitive, and SealedCrate gets no name from its
// registered base.
TEST_F(Factory, TheFirstRegistrationWinsAndNamesAreNotInherited) {
    ServerObjectFactory::RegisterType<Crate>("crate");
    ServerObjectFactory::RegisterType<Label>("crate");
    ServerObjectFactory::RegisterType<Crate>("box");

    EXPECT_TRUE(std::dynamic_pointer_cast<Crate>(ServerObjectFactory::CreateInstance("crate")));
    EXPECT_FALSE(ServerObjectFactory::CreateInstance("Crate"));
    EXPECT_EQ(ServerObjectFactory::GetObjectType(typeid(Crate)), "crate");
    EXPECT_FALSE(ServerObjectFactory::GetObjectType(typeid(Label)));
    EXPECT_FALSE(ServerObjectFactory::GetObjectType(typeid(SealedCrate)));
}

}  // namespace
