#include <gmock/gmock.h>

#include <cmath>

#include "backend/client/wire/JSON.h"

namespace {

using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

TEST(WireJson, ReadsLenientlyAndTypesNumbersByTheirText) {
    const std::pair<const char*, Json> cases[] = {
        {"2147483647", 2147483647},
        {"-2147483648", int64_t{-2147483648}},
        {"000000000001", int64_t{1}},
        {"2e3", 2000.0f},
        {R"({"a":1 "a":2,,} garbage)", JsonTable{{"a", 2}}},
        {R"(["\u00e9\q",,"\ud83d\ude00"])", JsonList{"é", "😀"}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(JSON::JsonDecode(text), value) << text;
}

TEST(WireJson, MalformedTextFailsWithoutThrowing) {
    for (const std::string& text : std::vector<std::string>{"", "[2E3]", R"({"a" 1})", R"(["\uZZZZ"])",
                                                            R"(["\ud83dxxde00"])", std::string(100'000, '[')}) {
        bool success = true;
        EXPECT_TRUE(JSON::JsonDecode(text, success).IsNull()) << text.substr(0, 20);
        EXPECT_FALSE(success);
    }
}

TEST(WireJson, WritesTheFormsThatSignaturesCover) {
    const JsonTable table{{"z", JsonList{0.1f, int64_t{1705320000123}, int64_t{1234567890123456789}, -7}},
                          {"é/", JsonTable{}},
                          {"n", nullptr}};
    EXPECT_EQ(JSON::JsonEncode(table),
              R"({"z":[0.100000001490116, 1705320000123, 1.23456789012346E+18, -7], "\u00e9/":{}, "n":null})");
}

TEST(WireJson, RefusesWhatCouldNotBeReadBack) {
    Json deep;
    for (int i = 0; i < 300; ++i) deep = JsonList(1, deep);
    for (const Json& value : {Json(NAN), Json(JsonTable{{"a", JsonList{1, INFINITY}}}), deep}) {
        EXPECT_EQ(JSON::JsonEncode(value), std::nullopt);
    }
}

}  // namespace
