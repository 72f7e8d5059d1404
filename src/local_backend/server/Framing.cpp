#include "local_backend/server/Framing.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <string>

namespace LocalBackend {
namespace {

constexpr FramingFault BAD_HEAD{400, "The request's head cannot be read"};
constexpr FramingFault AMBIGUOUS_LENGTH{400, "The request's length is ambiguous"};
constexpr FramingFault LONG_ADDRESS{414, "The request's address is too long"};
constexpr FramingFault LARGE_HEAD{431, "The request's head is too large"};
constexpr FramingFault UNKNOWN_METHOD{501, "The request's method is not served"};
constexpr FramingFault UNKNOWN_CODING{501, "The request's transfer coding is not served"};
constexpr FramingFault BAD_HOST{400, "The request's host is missing, repeated or malformed"};
constexpr FramingFault BAD_TARGET{400, "The request's target names no web address of a host"};

constexpr std::array KNOWN_METHODS = {std::string_view("GET"), std::string_view("HEAD"),  std::string_view("POST"),
                                      std::string_view("PUT"), std::string_view("PATCH"), std::string_view("DELETE")};

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsDigit);
}

bool IsChunked(std::string_view coding) {
    constexpr std::string_view CHUNKED = "chunked";
    return std::ranges::equal(coding, CHUNKED, [](char a, char b) { return (a | 0x20) == b; });
}

bool IsIn(char letter, std::string_view set) {
    return set.find(letter) != std::string_view::npos;
}

bool IsAlphanumeric(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

bool IsHex(char letter) {
    return IsAlphanumeric(letter) && IsIn(letter | 0x20, "0123456789abcdef");
}

/// RFC 3986's unreserved letters and sub-delimiters.
bool IsUnreservedOrSubDelimiter(char letter) {
    return IsAlphanumeric(letter) || IsIn(letter, "-._~!$&'()*+,;=");
}

/// Those letters, and the escapes of others.
bool IsNameOfEscapes(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%') {
            if (at + 2 >= text.size() || !IsHex(text[at + 1]) || !IsHex(text[at + 2])) return false;
            at += 2;
        } else if (!IsUnreservedOrSubDelimiter(text[at])) {
            return false;
        }
    }
    return true;
}

/// inet_pton takes the forms of RFC 3986, the shortened ones and those that end in an IPv4 address, and refuses a
/// zone as RFC 3986 does. Only the letters of an address are passed on, as it would stop at a NUL.
bool IsIpv6Address(std::string_view text) {
    if (!std::ranges::all_of(text, [](char letter) { return IsHex(letter) || IsIn(letter, ":."); })) return false;
    in6_addr address{};
    return inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

/// An address of a version still to come: `v`, the version in hexadecimal, a dot and the address.
bool IsFutureAddress(std::string_view text) {
    if (!text.starts_with('v') && !text.starts_with('V')) return false;
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view version = text.substr(1, dot - 1);
    const std::string_view address = text.substr(dot + 1);
    return !version.empty() && std::ranges::all_of(version, IsHex) && !address.empty() &&
           std::ranges::all_of(address,
                               [](char letter) { return IsUnreservedOrSubDelimiter(letter) || letter == ':'; });
}

/// A name, an IPv4 address, or in brackets an IPv6 address or one of a version to come. None of them is empty, as no
/// web address may name an empty host.
bool IsHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        const std::string_view address = host.substr(1, host.size() - 2);
        return IsIpv6Address(address) || IsFutureAddress(address);
    }
    return !host.empty() && IsNameOfEscapes(host);
}

/// An authority of RFC 3986 without user information: a host, then perhaps a colon and a port, which may be empty.
bool IsHostAndPort(std::string_view authority) {
    // The colons of an address in brackets are its own.
    const size_t colon = authority.find(':', authority.starts_with('[') ? authority.find(']') : 0);
    const std::string_view port = colon == std::string_view::npos ? "" : authority.substr(colon + 1);
    return IsHost(authority.substr(0, colon)) && std::ranges::all_of(port, IsDigit);
}

}  // namespace

std::optional<FramingFault> CheckHeadBytes(std::string_view head) {
    const size_t lineEnd = head.find('\n');
    const bool longLine = lineEnd == std::string_view::npos ? head.size() >= MAX_REQUEST_LINE_BYTES
                                                            : lineEnd + 1 > MAX_REQUEST_LINE_BYTES;
    if (longLine) return LONG_ADDRESS;
    if (head.size() >= MAX_HEAD_BYTES && !head.ends_with("\r\n\r\n")) return LARGE_HEAD;
    for (size_t at = 0; at < head.size(); ++at) {
        // The rest of the line is still to come.
        if (head[at] == '\r' && at + 1 == head.size()) break;
        const bool crlf = head[at] == '\r' && at + 1 < head.size() && head[at + 1] == '\n';
        if ((head[at] == '\r' && !crlf) || (head[at] == '\n' && (at == 0 || head[at - 1] != '\r'))) return BAD_HEAD;
        // A line that begins with white space would continue the one before it, which RFC 9112 lets a server refuse.
        const bool folded = crlf && at + 2 < head.size() && (head[at + 2] == ' ' || head[at + 2] == '\t');
        if (folded) return BAD_HEAD;
        if (crlf) ++at;
    }
    return std::nullopt;
}

std::optional<FramingFault> CheckFraming(const FramingFields& head) {
    if (std::ranges::find(KNOWN_METHODS, head.method) == KNOWN_METHODS.end()) return UNKNOWN_METHOD;
    if (!head.transferEncodings.empty() && !head.contentLengths.empty()) return AMBIGUOUS_LENGTH;
    if (head.contentLengths.size() > 1 || (head.contentLengths.size() == 1 && !IsDecimal(head.contentLengths[0]))) {
        return AMBIGUOUS_LENGTH;
    }
    if (head.transferEncodings.empty()) return std::nullopt;
    // HTTP/1.0 has no chunks, so what follows the head may be read either way.
    if (head.version == 10) return AMBIGUOUS_LENGTH;
    if (head.transferEncodings.size() > 1 || !IsChunked(head.transferEncodings[0])) return UNKNOWN_CODING;
    return std::nullopt;
}

std::optional<FramingFault> CheckHost(unsigned version, const std::vector<std::string_view>& hosts) {
    if (hosts.size() > 1 || (hosts.empty() && version == 11)) return BAD_HOST;
    // An empty Host names no authority, and the address that the server listens on stands for it, as it does for
    // HTTP/1.0 without one.
    if (!hosts.empty() && !hosts[0].empty() && !IsHostAndPort(hosts[0])) return BAD_HOST;
    return std::nullopt;
}

RequestTarget SplitTarget(std::string_view target) {
    RequestTarget split;
    const size_t schemeEnd = target.find("://");
    const bool absolute = !target.starts_with('/') && schemeEnd != std::string_view::npos && schemeEnd > 0 &&
                          std::ranges::all_of(target.substr(0, schemeEnd), [](char letter) {
                              return IsAlphanumeric(letter) || IsIn(letter, "+-.");
                          });
    if (absolute) {
        split.scheme = target.substr(0, schemeEnd);
        target.remove_prefix(schemeEnd + 3);
        const size_t authorityEnd = std::min(target.find_first_of("/?#"), target.size());
        split.authority = target.substr(0, authorityEnd);
        target.remove_prefix(authorityEnd);
    }
    const size_t mark = std::min(target.find('?'), target.size());
    split.path = target.substr(0, mark);
    split.query = target.substr(std::min(mark + 1, target.size()));
    // An absolute target with no path names the root.
    if (absolute && split.path.empty()) split.path = "/";
    return split;
}

std::optional<FramingFault> CheckTarget(std::string_view target) {
    const RequestTarget split = SplitTarget(target);
    if (!split.authority) return std::nullopt;
    const auto isWebScheme = [&](std::string_view scheme) {
        return std::ranges::equal(split.scheme, scheme, [](char a, char b) { return (a | 0x20) == b; });
    };
    if ((isWebScheme("https") || isWebScheme("http")) && IsHostAndPort(*split.authority)) return std::nullopt;
    return BAD_TARGET;
}

}  // namespace LocalBackend
