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

/// The faults of a head, whole or as far as it has come, that the parser lets pass or cannot tell from others: a line
/// ended by a bare LF, a bare CR, a folded line, and a request line or a head over its limit.
std::optional<FramingFault> CheckHeadBytes(std::string_view head);
/// Refuses what RFC 9112 leaves ambiguous or this server does not take: a length together with chunks, more than one
/// length, a length of anything but digits, a coding other than chunks alone, chunks in HTTP/1.0 and an unknown
/// method.
std::optional<FramingFault> CheckFraming(const FramingFields& head);

}  // namespace LocalBackend
