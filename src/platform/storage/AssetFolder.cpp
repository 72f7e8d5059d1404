/*
 * Resolves the running program through /proc/self/exe and searches fixed places relative to its
 * folder.
 */
#include "platform/storage/AssetFolder.h"

#include "platform/data/Quoting.h"
#include "platform/storage/Files.h"

namespace Platform {

std::filesystem::path FindAssetFolder() {
    std::error_code ignored;
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // The first place that holds the configuration file wins. For a program in /usr/bin, the
    // second one becomes /usr/share/trackmire/assets.
    for (const char* place : {"assets", "../share/trackmire/assets", "../../../assets", "../../assets"}) {
        const std::filesystem::path folder = (programFolder / place).lexically_normal();
        if (std::filesystem::exists(folder / "Configs/Configuration.json", ignored)) return folder;
    }
    throw FileError("cannot find the game's assets near " + QuotedPath(programFolder));
}

}  // namespace Platform
