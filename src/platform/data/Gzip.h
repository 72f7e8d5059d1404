#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

constexpr size_t DEFAULT_GUNZIP_LIMIT = size_t{64} << 20;

std::string Gzip(std::string_view bytes);
/// None when the stream is damaged or cut short, or holds more than `limit` bytes. Memory grows only as data arrives.
std::optional<std::string> Gunzip(std::string_view packed, size_t limit = DEFAULT_GUNZIP_LIMIT);

enum class GunzipFault { DAMAGED, TOO_LARGE };
/// As Gunzip, with the reason when there is nothing.
std::variant<std::string, GunzipFault> GunzipOrFault(std::string_view packed, size_t limit);

}  // namespace Platform
