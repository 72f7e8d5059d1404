/*
 * Gzips text and wraps the binary stream in Base64 so that it can travel as text; decompressing
 * undoes the two steps in reverse.
 */
#include "core/utils/Compression.h"

#include <stdexcept>

#include "platform/data/Encoding.h"
#include "platform/data/Gzip.h"

namespace TQCore::Utils::Compression {

std::string CompressStringGZip(std::string_view inputString) {
    return Platform::EncodeBase64(Platform::Gzip(inputString));
}

std::string DecompressStringGZip(std::string_view compressedString) {
    const auto stream = Platform::DecodeBase64(compressedString);
    auto text = stream ? Platform::Gunzip(*stream) : std::nullopt;
    // Bad Base64 and a bad gzip stream both end up here as an empty optional.
    if (!text) throw std::runtime_error("not a gzip stream in Base64");
    return std::move(*text);
}

}  // namespace TQCore::Utils::Compression
