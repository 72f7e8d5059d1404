/*
 * Packs and unpacks gzip data in memory with zlib. Gzip and GunzipOrFault each set up a stream and
 * hand it to the shared loop in Run, which returns the whole output or a fault. Gunzip drops the
 * reason for a failure, while Gzip turns a fault into an exception.
 */
#include "platform/data/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/internal/Bytes.h"

namespace Platform {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr uInt CHUNK_BYTES = 16384;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Feeds `input` through `step` to the end of the stream.
std::variant<std::string, GunzipFault> Run(z_stream& stream, int (*step)(z_stream*, int), int flush,
                                           std::string_view input, size_t limit) {
    // avail_in is a uInt, so the cast below would cut off a longer size.
    if (input.size() > std::numeric_limits<uInt>::max()) return GunzipFault::TOO_LARGE;
    stream.next_in = Unsigned(input);
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::string chunk(CHUNK_BYTES, '\0');
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = Unsigned(chunk);
        stream.avail_out = CHUNK_BYTES;
        result = step(&stream, flush);
        output.append(chunk, 0, CHUNK_BYTES - stream.avail_out);
        // Input that is cut short ends here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR.
        if (result != Z_OK && result != Z_STREAM_END) return GunzipFault::DAMAGED;
        // Checked after each chunk, so output overshoots by at most one: with a limit of 20000,
        // 16384 bytes pass and 32768 do not.
        if (output.size() > limit) return GunzipFault::TOO_LARGE;
    }
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const StreamCloser closer(&stream, deflateEnd);
    // With npos as the limit, only the input's size can give TOO_LARGE.
    auto packed = Run(stream, deflate, Z_FINISH, bytes, std::string::npos);
    if (std::string* whole = std::get_if<std::string>(&packed)) return std::move(*whole);
    throw std::length_error("too much data to compress");
}

std::optional<std::string> Gunzip(std::string_view packed, size_t limit) {
    auto unpacked = GunzipOrFault(packed, limit);
    if (std::string* whole = std::get_if<std::string>(&unpacked)) return std::move(*whole);
    return std::nullopt;
}

std::variant<std::string, GunzipFault> GunzipOrFault(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    const StreamCloser closer(&stream, inflateEnd);
    return Run(stream, inflate, Z_NO_FLUSH, packed, limit);
}

}  // namespace Platform
