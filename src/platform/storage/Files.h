#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The same for a file that a person has named. Throws FileError saying why in their words, as `WhyUnreadable` does.
std::string ReadNamedFile(const std::filesystem::path& path);
/// Why a file could not be opened or read, from the system's error number: it does not exist, is a folder, or may
/// not be read, with the system's reason.
std::string WhyUnreadable(int errorNumber);

enum class WriteStep { Create, Write, Sync, KeepPrevious, Rename };

struct WriteOptions {
    /// When given, the file that is replaced lives on under this name, once the new content is safely on disk.
    std::filesystem::path keepPreviousAs;
    /// Called before each step. Throwing FileError from it fails the write there, as a bad disk would.
    std::function<void(WriteStep)> beforeStep;
};

/// Writes a temporary file, syncs it and renames it, so that `path` always holds either the old or the new content,
/// whole. Makes missing folders. The file is readable by its owner only. Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options = {});

/// Moves a damaged file to a name that is not taken, for a person to look at. A file whose bytes are kept aside already
/// is only removed, so that a crash at every start keeps one copy. False when it cannot be moved.
bool SetAside(const std::filesystem::path& path);
/// Writes damaged bytes that came from `path` under the name that `SetAside` would give it, unless a copy kept aside
/// holds them already. False when it cannot.
bool KeepAside(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` names a file within one folder: it is not empty, "." or "..", and has no separator or NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace Platform
