#pragma once

#include <filesystem>
#include <string_view>

namespace TQCore::Utils::FileUtils {

/// Replaces or creates the file, and its folder. A failure is only logged.
void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view contents);

}  // namespace TQCore::Utils::FileUtils
