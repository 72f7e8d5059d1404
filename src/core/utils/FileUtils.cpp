/*
 * Writes a text file in one atomic step and turns a file error into a warning, so the caller is
 * not told of it.
 */
#include "core/utils/FileUtils.h"

#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"

namespace TQCore::Utils::FileUtils {

void CreateWriteTextFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view contents) {
    try {
        Platform::WriteFileAtomically(folder / fileName, contents);
    } catch (const Platform::FileError& error) {
        Platform::Log::Warning("{}", error.what());
    }
}

}  // namespace TQCore::Utils::FileUtils
