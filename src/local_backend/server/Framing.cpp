#include "local_backend/server/Framing.h"

#include <algorithm>
#include <array>

namespace LocalBackend {
namespace {

constexpr FramingFault BAD_HEAD{400, "The request's head cannot be read"};
constexpr FramingFault AMBIGUOUS_LENGTH{400, "The request's length is ambiguous"};
constexpr FramingFault LONG_ADDRESS{414, "The request's address is too long"};
constexpr FramingFault LARGE_HEAD{431, "The request's head is too large"};
constexpr FramingFault UNKNOWN_METHOD{501, "The request's method is not served"};
constexpr FramingFault UNKNOWN_CODING{501, "The request's transfer coding is not served"};

constexpr std::array KNOWN_METHODS = {std::string_view("GET"), std::string_view("HEAD"),  std::string_view("POST"),
                                      std::string_view("PUT"), std::string_view("PATCH"), std::string_view("DELETE")};

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

bool IsChunked(std::string_view coding) {
    constexpr std::string_view CHUNKED = "chunked";
    return std::ranges::equal(coding, CHUNKED, [](char a, char b) { return (a | 0x20) == b; });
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

}  // namespace LocalBackend
