#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/config/AppInfo.h"

namespace Platform {

/// The game's folder under the base directory that `variable` names, or else under `belowHome`.
inline std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    const char* base = std::getenv(variable);
    if (base && base[0] == '/') return std::filesystem::path(base) / AppInfo::PRODUCT_ID;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome / AppInfo::PRODUCT_ID;
}

}  // namespace Platform
