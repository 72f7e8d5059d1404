/*
 * Checks the platform's data helpers against known values, round trips and input they must refuse:
 * text encodings, digests, gzip, a binary form of JSON trees and number formatting. The tests
 * share no state and can run in any order. Refusal takes a different shape in each group: an empty
 * optional from the decoders, a GunzipFault from gzip, and a thrown BinaryError or FormatError
 * from the last two.
 */
#include <gmock/gmock.h>

#include "platform/data/Binary.h"
#include "platform/data/CompositeFormat.h"
#include "platform/data/Encoding.h"
#include "platform/data/Gzip.h"
#include "platform/data/Hashing.h"

namespace Platform {
namespace {

using namespace std::string_literals;

TEST(Encoding, Base64MatchesTheStandardAndRefusesAllElse) {
    // The last case reaches both symbols beyond letters and digits: FB FF 00 splits into the
    // six-bit values 62, 63, 60 and 0, written "+/8A". Its `s` suffix keeps the zero byte, at
    // which a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"s, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy"), "foobar");
    // In turn: padding missing, too much padding, data after padding, and a character outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Encoding, PercentEscapes) {
    EXPECT_EQ(PercentEncode("a-b/c d+é"), "a-b%2Fc%20d%2B%C3%A9");
    // Lower-case hex digits are accepted, and a plus stays a plus rather than becoming a space.
    EXPECT_EQ(PercentDecode("a%2fb+%C3%A9"), "a/b+é");
    // "%-1" is here because a general number parser would accept the sign.
    for (const char* text : {"%", "%4", "%4g", "%-1"}) EXPECT_EQ(PercentDecode(text), std::nullopt) << text;
}

TEST(Encoding, ShowsWhatIsNotUtf8AsEscapedBytes) {
    // Each form that the standard rules out, at its edge, and the characters just inside it.
    const std::pair<std::string, std::string> cases[] = {{"a\0é€😀\U0010FFFF\t"s, "a\0é€😀\U0010FFFF\t"s},
                                                         {"caf\xe9", R"(caf\xE9)"},
                                                         {"\x80\xbf", R"(\x80\xBF)"},
                                                         {"\xc0\xaf\xc1\xbf", R"(\xC0\xAF\xC1\xBF)"},
                                                         {"\xe0\x9f\xbf", R"(\xE0\x9F\xBF)"},
                                                         {"\xed\xa0\x80", R"(\xED\xA0\x80)"},
                                                         {"\xf0\x8f\xbf\xbf", R"(\xF0\x8F\xBF\xBF)"},
                                                         {"\xf4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},
                                                         {"\xf5\x80\x80\x80", R"(\xF5\x80\x80\x80)"},
                                                         {"\xe2\x82 \xe2\x82", R"(\xE2\x82 \xE2\x82)"}};
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(EscapeNonUtf8(bytes), shown);
        // The valid part ends where the first escape is shown: 3 for "caf\xe9". When nothing is
        // escaped, find gives npos and the minimum falls back to the whole size. This works as
        // long as no case has a literal backslash and x in its input.
        EXPECT_EQ(Utf8ValidSize(bytes), std::min(shown.find("\\x"), bytes.size())) << shown;
    }
}

TEST(Hashing, MatchesPublishedDigests) {
    EXPECT_EQ(EncodeHex(Md5("abc"), LetterCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(EncodeHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(EncodeHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(EncodeHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // The value differs on each call, so only its shape is checked: version 4 opens the third
    // group, and the variant bits limit the fourth group's first digit to 8, 9, a or b.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Gzip, RoundTripsAndRefusesDamageAndExcess) {
    // Hex digits of random bytes give 200,000 characters that carry four bits each, so they are
    // varied yet still compressible.
    const std::string large = EncodeHex(RandomBytes(100'000));
    const std::string packed = Gzip(large);
    EXPECT_TRUE(packed.starts_with("\x1f\x8b"));
    EXPECT_EQ(Gunzip(packed, large.size()), large);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // A limit equal to the size passes above; one byte less must fail.
    EXPECT_FALSE(Gunzip(packed, large.size() - 1));
    // The byte cut off belongs to gzip's trailer, so the data is all there and is still refused.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(""));
    EXPECT_EQ(std::get<GunzipFault>(GunzipOrFault(packed, large.size() - 1)), GunzipFault::TOO_LARGE);
    EXPECT_EQ(std::get<GunzipFault>(GunzipOrFault(packed.substr(0, packed.size() - 1), large.size())),
              GunzipFault::DAMAGED);
}

TEST(Binary, KeepsOrderAndNumberKindsAndNeverReadsPastTheEnd) {
    constexpr BinaryFormat FORMAT{"sample", 2};
    // "z" stands before "a" so that sorting the keys would change the order. The pairs -1 and 1.5
    // have equal values in different C++ types, and the string holds a zero byte inside.
    const Json tree = JsonTable{{"z", JsonList{-1, int64_t{-1}, 1.5f, 1.5, true, nullptr}}, {"a", "x\0y"s}};
    BinaryWriter writer(FORMAT);
    writer.WriteJson(tree);
    const std::string_view bytes = writer.Bytes();

    EXPECT_EQ(BinaryReader(bytes, FORMAT).ReadJson(), tree);
    EXPECT_THROW(BinaryReader(bytes, {"sample", 3}), BinaryError);
    EXPECT_THROW(BinaryReader(bytes, {"other", 2}), BinaryError);
    // Tries every proper prefix, the empty one included; either the constructor or ReadJson may
    // throw.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(BinaryReader(bytes.substr(0, size), FORMAT).ReadJson(), BinaryError) << size;
    }
}

TEST(CompositeFormat, WritesNumbersByPattern) {
    // Rounding can add a digit and a separator (999.5 to 1,000) or leave a zero, which then has no
    // minus sign. The double nearest 2.675 lies just below it, yet 2.68 is expected. INT64_MIN has
    // no positive counterpart in int64_t, so plain negation would overflow.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-123456, "n0", "-123,456"},
        {999.5f, "n0", "1,000"},
        {-0.4, "n0", "0"},
        {2.675, "F2", "2.68"},
        {1234, "N", "1,234.00"},
        {7, "00", "07"},
        {7, "d3", "007"},
        {1.5f, "0.##x", "1.5x"},
        {2.0, "0.0#", "2.0"},
        {0.1f, "", "0.1"},
        {INT64_MIN, "n0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
}

TEST(CompositeFormat, FillsPlaceholdersAndRefusesBrokenOnes) {
    // Doubled braces stand for literal ones, so the first placeholder prints inside braces. A
    // comma before any colon sets a width, right-aligned for 4 and left-aligned for -4; after the
    // colon it belongs to the number pattern.
    EXPECT_EQ(FormatComposite("{1} {{{0:#,##0}}} [{1,4}] [{1,-4}]", 1500, "ab"), "ab {1,500} [  ab] [ab  ]");
    // Only one argument is passed, so "{1}" is already out of range.
    for (const char* format : {"{1}", "{-1}", "{0", "}", "{}", "{x}", "{0:q}", "{0,99999999}"}) {
        EXPECT_THROW(FormatComposite(format, 1), FormatError) << format;
    }
}

}  // namespace
}  // namespace Platform
