#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace LocalBackend {

/// The game's own asset files, read afresh for every request, so that what is served cannot drift from what is shipped.
class GameData {
public:
    /// A file is looked for in each folder in turn.
    explicit GameData(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

    /// None when there is no such file. The path may come from anywhere: it cannot lead out of the folders.
    std::optional<std::string> File(const std::filesystem::path& path) const;
    /// A JSON file, named without its ".json". Throws Platform::JsonError when it is missing or malformed.
    Platform::Json Document(const std::string& path) const;

private:
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace LocalBackend
