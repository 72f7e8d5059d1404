#pragma once

#include <cstdint>
#include <string>

#include "platform/config/AppInfo.h"

/// The constants of this build.
namespace TQCore::Utils {

struct EmbededVersion {
    static constexpr const char* Version = Platform::AppInfo::VERSION.data();  // a literal, so it ends in a null
};

/// The framework's own version.
struct EmbededSDKVersion {
    static constexpr auto Version = "5.2.3";
};

struct BuildTime {
    static constexpr int64_t BUILD_TIME = 1655904264765;
};

struct Application {
    static std::string GetApplicationVersion() { return EmbededVersion::Version; }
};

}  // namespace TQCore::Utils
