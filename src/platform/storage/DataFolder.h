#pragma once

#include <filesystem>

namespace Platform {

/// The folder of everything that the game keeps between runs. It is this object's alone for as long as it lives.
class DataFolder {
public:
    /// Makes the folder if need be. Throws FileError when that fails or another program is using it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// $XDG_DATA_HOME/trackmire.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    int m_lock = -1;
};

}  // namespace Platform
