/*
 * Checks, with no server running, the functions that judge the head of a request. CheckHeadBytes
 * takes raw bytes, which may still be incomplete; CheckFraming, CheckHost and CheckTarget take
 * parts already picked out of a head, and SplitTarget cuts a target into path, query and
 * authority. Each check gives back a fault with an HTTP status, or nothing when the head may pass.
 * The tests are tables of named cases that share no state.
 */
#include "local_backend/server/Framing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace LocalBackend {
namespace {

// An unfinished head has to pass as long as it could still become a good one. So a CR as the very
// last byte passes, since its LF may come next, whereas a CR with another character behind it is
// refused.
TEST(FramingTest, RefusesTheHeadBytesThatTheParserWouldTake) {
    // 22 bytes with its CRLF; the case of a head at the limit subtracts them.
    const std::string line = "POST /users HTTP/1.1\r\n";
    struct Case {
        const char* name;
        std::string head;
        std::optional<int> status;
    };
    // Both limits count line ends. In the longest request line, what surrounds the letters is 5 +
    // 9 + 2 = 16 bytes, so MAX_REQUEST_LINE_BYTES - 16 letters fill it exactly and one more gives
    // 414. In the head at the limit, the field's name, colon and space and the two CRLFs are the 7
    // bytes subtracted. The cases with no end show that a refusal for size does not wait for a
    // line end.
    const Case cases[] = {
        {"a whole head", line + "Host: a\r\nContent-Length: 2\r\n\r\n", std::nullopt},
        {"a head still coming, cut in its line end", line + "Host: a\r", std::nullopt},
        {"a head still coming, cut after a line", line + "Host: a\r\n", std::nullopt},
        {"a field ended by a bare LF", line + "Host: a\nContent-Length: 2\r\n\r\n", 400},
        {"a request line ended by a bare LF", "POST /users HTTP/1.1\nHost: a\r\n\r\n", 400},
        {"heads ended by bare LFs", "GET / HTTP/1.1\n\n", 400},
        {"a bare CR", line + "Host: a\rb\r\n\r\n", 400},
        {"a folded field", line + "X-Folded: a\r\n b\r\n\r\n", 400},
        {"a folded field by a tab", line + "X-Folded: a\r\n\tb\r\n\r\n", 400},
        {"white space before the first field", line + " Host: a\r\n\r\n", 400},
        {"the longest request line",
         fmt::format("GET /{} HTTP/1.1\r\n\r\n", std::string(MAX_REQUEST_LINE_BYTES - 16, 'x')), std::nullopt},
        {"a request line over the limit",
         fmt::format("GET /{} HTTP/1.1\r\n\r\n", std::string(MAX_REQUEST_LINE_BYTES - 15, 'x')), 414},
        {"a request line over the limit, still coming", "GET /" + std::string(MAX_REQUEST_LINE_BYTES, 'x'), 414},
        {"a head at the limit", line + fmt::format("X: {}\r\n\r\n", std::string(MAX_HEAD_BYTES - line.size() - 7, 'x')),
         std::nullopt},
        {"a head over the limit with no end", line + "X: " + std::string(MAX_HEAD_BYTES, 'x'), 431},
    };
    for (const auto& [name, head, status] : cases) {
        const auto fault = CheckHeadBytes(head);
        // Compared as optionals, so that a missing fault, an unexpected one and a wrong status all
        // fail here.
        EXPECT_EQ(fault ? std::optional(fault->status) : std::nullopt, status) << name;
    }
}

TEST(FramingTest, RefusesEveryHeadWhoseLengthCouldBeReadTwoWays) {
    struct Case {
        const char* name;
        // In order: the method, the version as two digits (10 for HTTP/1.0), the values of the
        // Content-Length fields and those of the Transfer-Encoding fields. Repeated fields stay
        // separate entries, which tells two lengths from one field that lists them.
        FramingFields head;
        std::optional<int> status;
    };
    // A doubtful length gives 400 even where its readings agree, as with two fields of 2. 501 is
    // for a method that is not served, or for a coding other than a single chunked. Methods are
    // matched by case, codings are not.
    const Case cases[] = {
        {"no length", {"POST", 11, {}, {}}, std::nullopt},
        {"a length", {"POST", 11, {"12"}, {}}, std::nullopt},
        {"chunks", {"POST", 11, {}, {"chunked"}}, std::nullopt},
        {"chunks in capitals", {"PUT", 11, {}, {"Chunked"}}, std::nullopt},
        {"HTTP/1.0 with a length", {"GET", 10, {"0"}, {}}, std::nullopt},
        {"every method served", {"PATCH", 11, {}, {}}, std::nullopt},
        {"two lengths", {"POST", 11, {"0", "12"}, {}}, 400},
        {"two equal lengths", {"POST", 11, {"2", "2"}, {}}, 400},
        {"a list of lengths", {"POST", 11, {"0, 12"}, {}}, 400},
        {"a signed length", {"POST", 11, {"+2"}, {}}, 400},
        {"a length in hexadecimal", {"GET", 11, {"0x5"}, {}}, 400},
        {"an empty length", {"GET", 11, {""}, {}}, 400},
        {"a length and chunks", {"POST", 11, {"5"}, {"chunked"}}, 400},
        {"chunks in HTTP/1.0", {"POST", 10, {}, {"chunked"}}, 400},
        {"compressed chunks", {"POST", 11, {}, {"gzip, chunked"}}, 501},
        {"no coding and then chunks", {"POST", 11, {}, {"identity", "chunked"}}, 501},
        {"no coding", {"POST", 11, {}, {"identity"}}, 501},
        {"chunks twice", {"POST", 11, {}, {"chunked", "chunked"}}, 501},
        {"an unknown method", {"BREW", 11, {"2"}, {}}, 501},
        {"a method in lower case", {"post", 11, {}, {}}, 501},
    };
    for (const auto& [name, head, status] : cases) {
        const auto fault = CheckFraming(head);
        EXPECT_EQ(fault ? std::optional(fault->status) : std::nullopt, status) << name;
    }
}

TEST(FramingTest, RefusesAHeadThatLeavesItsHostInDoubt) {
    struct Case {
        const char* name;
        unsigned version;
        // One entry for each Host field: an empty list means that there is none, while a list of
        // one empty string is a Host without a value, which is accepted.
        std::vector<std::string_view> hosts;
        bool refused;
    };
    // HTTP/1.0 may leave Host out, but one that it sends is held to the same rules. The case with
    // a NUL states its length, 7, because a string_view made from the literal alone would stop at
    // the NUL and be refused for its unclosed bracket instead.
    const Case cases[] = {
        {"a name", 11, {"trackmire.invalid"}, false},
        {"a name and a port", 11, {"127.0.0.1:8743"}, false},
        {"an IPv6 address and a port", 11, {"[::1]:8743"}, false},
        {"an IPv6 address that ends in an IPv4 one", 11, {"[::ffff:127.0.0.1]:8743"}, false},
        {"an IPv6 address whole, in capitals", 11, {"[FE80:0:0:0:0:0:0:1]"}, false},
        {"an IPv6 address shortened at its end", 11, {"[1:2:3:4:5:6:7::]"}, false},
        {"an address of a version to come", 11, {"[V1F.a:b-c!]:8743"}, false},
        {"escapes and sub-delimiters", 11, {"a%2Db!$&'()*+,;=~_.-"}, false},
        {"an empty port", 11, {"a:"}, false},
        {"empty, for the address that the server listens on", 11, {""}, false},
        {"no Host in HTTP/1.0", 10, {}, false},
        {"no Host", 11, {}, true},
        {"two", 11, {"a", "a"}, true},
        {"two in HTTP/1.0", 10, {"a", "b"}, true},
        {"a space", 11, {"a b"}, true},
        {"a space in HTTP/1.0", 10, {"a b"}, true},
        {"user information", 11, {"user@a"}, true},
        {"a list", 11, {"a, b"}, true},
        {"a port that is no number", 11, {"a:8x"}, true},
        {"two ports", 11, {"a:1:2"}, true},
        {"an unclosed bracket", 11, {"[::1:8743"}, true},
        {"a name after a bracket", 11, {"[::1]a"}, true},
        {"a path", 11, {"a/users"}, true},
        {"a broken escape", 11, {"a%2"}, true},
        {"a port and no host", 11, {":8743"}, true},
        {"a colon alone", 11, {":"}, true},
        {"a name in brackets", 11, {"[not-ip]"}, true},
        {"an IPv4 address in brackets", 11, {"[127.0.0.1]"}, true},
        {"empty brackets", 11, {"[]:8743"}, true},
        {"a bracket after an address", 11, {"[::1]]"}, true},
        {"an IPv6 address with a zone", 11, {"[fe80::1%25eth0]"}, true},
        {"an IPv6 address with an unescaped zone", 11, {"[fe80::1%eth0]"}, true},
        {"an IPv6 address shortened twice", 11, {"[1::2::3]"}, true},
        {"an IPv6 address of nine groups", 11, {"[1:2:3:4:5:6:7:8:9]"}, true},
        {"an IPv6 address shortened by nothing", 11, {"[1:2:3:4:5:6:7:8::]"}, true},
        {"an IPv6 group of five digits", 11, {"[12345::]"}, true},
        {"an IPv6 address that ends in an IPv4 one with a leading zero", 11, {"[::ffff:127.0.0.01]"}, true},
        {"an IPv6 address cut by a NUL", 11, {std::string_view("[::1\0x]", 7)}, true},
        {"an address of a version to come with no version", 11, {"[v.a]"}, true},
        {"an address of a version to come whose version is no number", 11, {"[vg.a]"}, true},
        {"an address of a version to come with no address", 11, {"[v1.]"}, true},
        {"an address of a version to come with no dot", 11, {"[v1]"}, true},
        {"an address of a version to come with an escape", 11, {"[v1.%41]"}, true},
    };
    for (const auto& [name, version, hosts, refused] : cases) {
        const auto fault = CheckHost(version, hosts);
        EXPECT_EQ(fault ? std::optional(fault->status) : std::nullopt, refused ? std::optional(400) : std::nullopt)
            << name;
    }
}

TEST(FramingTest, FindsThePathAndQueryOfEachFormOfTarget) {
    struct Case {
        std::string_view target;
        // An authority of nullopt means that the target names none, which is not the same as an
        // empty one.
        RequestTarget split;
    };
    // A target that begins with a slash is a path even if it holds a colon and two slashes. The
    // query starts at the first question mark, so an address inside it stays whole. Where an
    // authority has no path behind it, the path becomes a single slash.
    const Case cases[] = {
        {"/users", {"/users", "", std::nullopt}},
        {"/users?a=1&b=2", {"/users", "a=1&b=2", std::nullopt}},
        {"/a://b", {"/a://b", "", std::nullopt}},
        {"https://127.0.0.1:8743/users", {"/users", "", "127.0.0.1:8743"}},
        {"HTTP://a/users?x=https://b/", {"/users", "x=https://b/", "a"}},
        {"https://a", {"/", "", "a"}},
        {"https://a?x", {"/", "x", "a"}},
        {"*", {"*", "", std::nullopt}},
    };
    for (const auto& [target, split] : cases) {
        const RequestTarget found = SplitTarget(target);
        EXPECT_EQ(found.path, split.path) << target;
        EXPECT_EQ(found.query, split.query) << target;
        EXPECT_EQ(found.authority, split.authority) << target;
    }
}

TEST(FramingTest, RefusesATargetWhoseAuthorityIsNoHostAsHostWouldBe) {
    // The flag says whether the target is refused. An empty authority is refused here, though
    // CheckHost lets an empty Host pass. The schemes ftp and users are refused even with a good
    // host behind them.
    const std::pair<std::string_view, bool> cases[] = {
        {"/users", false},
        {"https://127.0.0.1:8743/users", false},
        {"HTTP://a/users", false},
        {"https://[::1]:8743/users", false},
        {"https://[::ffff:127.0.0.1]/users", false},
        {"https://[v7.a]/users", false},
        {"https://a:/users", false},
        {"https://a@b/users", true},
        {"https://a:8x/users", true},
        {"https://a b/users", true},
        {"ftp://127.0.0.1/users", true},
        {"users://x/users", true},
        {"https://[not-ip]/users", true},
        {"https:///users", true},
        {"http://:80/users", true},
        {"https://:443", true},
        {"http://?x", true},
    };
    for (const auto& [target, refused] : cases) {
        const auto fault = CheckTarget(target);
        EXPECT_EQ(fault ? std::optional(fault->status) : std::nullopt, refused ? std::optional(400) : std::nullopt)
            << target;
    }
}

}  // namespace
}  // namespace LocalBackend
