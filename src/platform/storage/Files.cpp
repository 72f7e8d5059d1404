/*
 * Reads whole files, and replaces them so that a reader finds either the old content or the new. A
 * write goes to a temporary file beside the target, which is synced and then renamed over it.
 * Damaged files are kept under numbered names, and content already kept there is not stored twice.
 * ReadNamedFile and WriteFileAtomically report failure by throwing FileError, ReadFile, SetAside
 * and KeepAside by what they return.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/data/Quoting.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (IsOpen()) close(m_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Sync() const { return fsync(m_descriptor) == 0; }

    // write may take only part of the bytes, so the rest is offered again; a call interrupted by a
    // signal (EINTR) is repeated.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        std::array<char, 65536> chunk;
        while (const ssize_t count = read(m_descriptor, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
        }
        return bytes;
    }

private:
    int m_descriptor;
};

// Reads errno, so nothing that could change it may run between the failing call and this.
void Check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// The file stays where it is, so that there is no moment without it.
void KeepCopy(const fs::path& path, const fs::path& copy) {
    if (!fs::exists(path)) return;
    fs::remove(copy);
    // A hard link keeps the old content without copying it, since the later rename replaces the
    // name and not the file behind it. The copy serves where linking fails.
    if (link(path.c_str(), copy.c_str()) != 0) fs::copy_file(path, copy);
}

void Replace(const fs::path& path, const fs::path& temporary, std::string_view bytes, const WriteOptions& options) {
    const auto begin = [&](WriteStep step) {
        if (options.beforeStep) options.beforeStep(step);
    };
    // A bare "a.json" has an empty parent path; made absolute, it gives the working directory.
    const fs::path folder = fs::absolute(path).parent_path();

    begin(WriteStep::Create);
    fs::create_directories(folder);
    // A write that was cut off may have left this file, and O_EXCL would then make the open fail.
    fs::remove(temporary);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    Check(file.IsOpen());
    begin(WriteStep::Write);
    Check(file.Write(bytes));
    begin(WriteStep::Sync);
    // Must come before the rename: otherwise a power cut could leave the final name on content
    // that never reached the disk.
    Check(file.Sync());
    if (!options.keepPreviousAs.empty()) {
        begin(WriteStep::KeepPrevious);
        KeepCopy(path, options.keepPreviousAs);
    }
    begin(WriteStep::Rename);
    fs::rename(temporary, path);
    // Makes the rename outlast a power cut. Not every file system can, and the content is whole either way.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

// An empty file gives an empty string; none means that the file could not be opened or read.
std::optional<std::string> ReadFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::string ReadNamedFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    std::optional<std::string> bytes = file.IsOpen() ? file.ReadAll() : std::nullopt;
    // errno is still that of the failed open or read, as `file` is closed only on leaving the
    // function.
    if (!bytes) throw FileError(WhyUnreadable(errno));
    return std::move(*bytes);
}

std::string WhyUnreadable(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR: return "the file does not exist";
        // A folder opens, and fails at the first read.
        case EISDIR: return "this is a folder, not a file";
        case EACCES:
        case EPERM: return fmt::format("the file may not be read ({})", std::strerror(errorNumber));
        default: return fmt::format("the file cannot be read ({})", std::strerror(errorNumber));
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const WriteOptions& options) {
    // In the same folder, since a rename cannot cross file systems.
    const fs::path temporary = path.native() + ".tmp";
    try {
        Replace(path, temporary, bytes, options);
    } catch (const fs::filesystem_error& error) {
        // Its own words name the paths as they are, and the path is named already.
        unlink(temporary.c_str());
        throw FileError(fmt::format("cannot write {}: {}", QuotedPath(path), error.code().message()));
    } catch (const std::runtime_error& error) {
        // Failures raised by Check arrive here. A filesystem_error is a runtime_error too, so its
        // handler has to stand first.
        unlink(temporary.c_str());
        throw FileError(fmt::format("cannot write {}: {}", QuotedPath(path), error.what()));
    }
}

namespace {

fs::path DamagedName(const fs::path& path, int number) {
    return number == 1 ? path.native() + ".damaged" : fmt::format("{}.damaged{}", path.native(), number);
}

/// The first of "path.damaged", "path.damaged2" and on that is not taken.
fs::path FreeDamagedName(const fs::path& path) {
    std::error_code error;
    int number = 1;
    while (fs::exists(DamagedName(path, number), error)) ++number;
    return DamagedName(path, number);
}

bool IsKeptAside(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Ends at the first number that is not taken, so a copy beyond a gap is not seen.
    for (int number = 1; fs::exists(DamagedName(path, number), error); ++number) {
        if (ReadFile(DamagedName(path, number)) == bytes) return true;
    }
    return false;
}

}  // namespace

bool SetAside(const fs::path& path) {
    std::error_code error;
    // When the same content is already kept, the original is removed instead of taking up another
    // name. A file that cannot be read skips this and is still renamed below.
    if (const std::optional<std::string> bytes = ReadFile(path); bytes && IsKeptAside(path, *bytes)) {
        return fs::remove(path, error);
    }
    fs::rename(path, FreeDamagedName(path), error);
    return !error;
}

bool KeepAside(const fs::path& path, std::string_view bytes) {
    // Unlike SetAside, this works from bytes in memory and leaves the file at `path` alone.
    if (IsKeptAside(path, bytes)) return true;
    try {
        WriteFileAtomically(FreeDamagedName(path), bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the zero byte would otherwise end the text after two characters.
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == std::string_view::npos;
}

}  // namespace Platform
