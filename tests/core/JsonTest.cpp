/*
 * Fixes the behaviour of the serializer for saved JSON, which accepts more than the standard
 * allows and writes a form of its own. Decoding is checked for tolerated text, for the number type
 * chosen and for failure; encoding for exact output, compact and indented.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/json/JsonSerializer.h"

namespace {

using namespace TQCore::Utils::JsonSerializer;
using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

// Stray commas are skipped, the last of two equal keys wins, and text after the top-level value is
// ignored. An unknown escape such as \q is dropped whole.
TEST(SavedJson, IsReadLeniently) {
    const std::pair<const char*, Json> cases[] = {
        {"[1,,2,]", JsonList{1, 2}},
        {R"({,"a":1,"a":2,} and more)", JsonTable{{"a", 2}}},
        {R"({1a":null})", JsonTable{{"a", nullptr}}},
        {"truex", true},
        {R"("a\qb\/\n")", "ab/\n"},
        {R"("\ud83d\ude00")", "\U0001F600"},
    };
    for (const auto& [text, expected] : cases) {
        bool success = false;
        EXPECT_EQ(JsonDecode(text, success), expected) << text;
        EXPECT_TRUE(success) << text;
    }
}

TEST(SavedJson, TypesNumbersByHowTheyAreWritten) {
    for (const char* text : {"-0", "2147483647", "-2147483647"}) EXPECT_TRUE(JsonDecode(text).Is<int32_t>()) << text;
    // The lowest 32-bit value already becomes int64, and so does a 7 padded to thirteen digits:
    // the written length counts, not just the value.
    for (const char* text : {"2147483648", "-2147483648", "0000000000007"})
        EXPECT_TRUE(JsonDecode(text).Is<int64_t>()) << text;
    for (const char* text : {"1.0", "1.5e3"}) EXPECT_TRUE(JsonDecode(text).Is<float>()) << text;
}

TEST(SavedJson, AFaultAnywhereFailsTheWholeText) {
    // A hundred thousand open brackets must be refused by a depth limit, as unbounded recursion
    // could exhaust the stack.
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text : {"[1e5]", "[+1]", "[1-2]", "[99999999999999999999]", "[truex]", R"({"a" 1})", R"(["open)",
                             R"({"a":[1})", R"("\u12)", tooDeep.c_str()}) {
        SCOPED_TRACE(std::string(text).substr(0, 30));
        bool success = true;
        EXPECT_TRUE(JsonDecode(text, success).IsNull());
        EXPECT_FALSE(success);
    }
    // Bad hex digits and a broken surrogate pair throw, unlike the faults above, which yield null
    // and clear success.
    for (const char* text : {R"("\uzzzz")", R"("\ud83d\u0041")"})
        EXPECT_THROW(JsonDecode(text), Platform::JsonError) << text;
}

TEST(SavedJson, IsWrittenInItsStoredForm) {
    const std::pair<Json, const char*> cases[] = {
        {JsonTable{{"a", 1}, {"b", JsonList{true, nullptr}}}, R"({"a":1, "b":[true, null]})"},
        {JsonList{3.0, 2.5, 1e21, 0.1f}, "[3, 2.5, 1E+21, 0.100000001490116]"},
        {JsonList{NAN, INFINITY, int64_t{1234567890123456789}}, "[null, null, 1234567890123456789]"},
        {"\"/\t\x7f\u00e9\U0001F600", R"("\"/\t\u007f\u00e9\ud83d\ude00")"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(JsonEncode(value), text);

    // Indented output puts "a" before "B", which is neither insertion nor byte order, and keeps
    // lists on one line.
    const JsonTable nested{{"B", JsonList{JsonTable{{"x", 1}}}}, {"a", JsonTable{}}};
    EXPECT_EQ(JsonEncode(nested, true), "{\n   \"a\": {\n\n   },\n   \"B\": [{\"x\":1}]\n}");
}

}  // namespace
