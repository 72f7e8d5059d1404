#pragma once

#include <string>
#include <string_view>

namespace TQCore::Utils::Compression {

/// The gzip stream of the text, as Base64.
std::string CompressStringGZip(std::string_view inputString);
/// Throws std::runtime_error when the text is not such a stream.
std::string DecompressStringGZip(std::string_view compressedString);

}  // namespace TQCore::Utils::Compression
