#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace LocalBackend {

/// Why a request is refused before it is handled, as the HTTP status and the words of its answer. Nothing after such
/// a request is read from its connection, as the bytes that follow may belong to it.
struct FramingFault {
    int status;
    std::string_view reason;

    bool operator==(const FramingFault&) const = default;
};

/// The request line: method, address and version.
constexpr size_t MAX_REQUEST_LINE_BYTES = size_t{8} << 10;
/// All of a request's head, its empty line included.
constexpr size_t MAX_HEAD_BYTES = size_t{16} << 10;

/// What the parser has read of a head that bears on how the request is framed, which the parser has found to be of
/// HTTP/1.0 or HTTP/1.1. Every field is as it was sent, once for each time it was.
struct FramingFields {
    std::string_view method;
    /// 10 for HTTP/1.0, 11 for HTTP/1.1.
    unsigned version = 11;
    std::vector<std::string_view> contentLengths;
    std::vector<std::string_view> transferEncodings;
};

/// Where a request goes on this server, with its percent escapes: the target of an origin-form request such as
/// `/users?a=1`, or of an absolute-form one such as `https://host:743/users?a=1`, whose authority then names the
/// server.
struct RequestTarget {
    std::string_view path;
    std::string_view query;
    /// Only for the absolute form.
    std::optional<std::string_view> authority;
    /// Only for the absolute form: as it was sent, in any case.
    std::string_view scheme;

    bool operator==(const RequestTarget&) const = default;
};

/// The faults of a head, whole or as far as it has come, that the parser lets pass or cannot tell from others: a line
/// ended by a bare LF, a bare CR, a folded line, and a request line or a head over its limit.
std::optional<FramingFault> CheckHeadBytes(std::string_view head);
/// Refuses what RFC 9112 leaves ambiguous or this server does not take: a length together with chunks, more than one
/// length, a length of anything but digits, a coding other than chunks alone, chunks in HTTP/1.0 and an unknown
/// method.
std::optional<FramingFault> CheckFraming(const FramingFields& head);
/// Refuses a head whose Host fields, each as it was sent, are none in HTTP/1.1 (HTTP/1.0 came before them), more than
/// one, or one that is no `host[:port]`, so that the server that the client meant is never in doubt. The host is a
/// name, an IPv4 address, or in brackets an IPv6 address without a zone or an address of a version to come
/// (`[v1.x]`). The port may be empty but the host may not, though a Host empty as a whole is taken, for the address
/// that the server listens on.
std::optional<FramingFault> CheckHost(unsigned version, const std::vector<std::string_view>& hosts);
/// Any target that is neither of the forms above is its own path.
RequestTarget SplitTarget(std::string_view target);
/// Refuses a target in absolute form that names no web address of a `host[:port]`, by the same rule as Host, since
/// its authority then stands for Host; but unlike Host it may not be empty as a whole, as no web address's is.
std::optional<FramingFault> CheckTarget(std::string_view target);

}  // namespace LocalBackend
