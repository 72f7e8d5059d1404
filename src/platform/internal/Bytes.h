#pragma once

#include <string>
#include <string_view>

/// Bytes as C libraries want them.
namespace Platform {

inline const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Unsigned(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace Platform
