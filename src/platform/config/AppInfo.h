#pragma once

#include <string_view>

#include "platform/config/Version.h"

/// Constants of this build.
namespace Platform::AppInfo {

constexpr std::string_view NAME = "Trackmire";
/// The name of the game on the backend, and of its folders.
constexpr std::string_view PRODUCT_ID = "trackmire";
constexpr std::string_view PACKAGE_ID = "org.example.trackmire";

}  // namespace Platform::AppInfo
