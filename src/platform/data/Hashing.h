#pragma once

#include <string>
#include <string_view>

/// Digests and unguessable values. Digests are raw bytes: see Encoding.h to write them as text.
namespace Platform {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
/// Takes the same time wherever two texts of one length differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

/// From the system's secure generator, which no seed controls.
std::string RandomBytes(size_t count);
/// A random UUID in lower case, with hyphens.
std::string NewUuid();

}  // namespace Platform
