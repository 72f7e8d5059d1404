/*
 * Claims the folder with an flock on a file named "lock" inside it, held from construction to
 * destruction.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data/Quoting.h"
#include "platform/internal/Xdg.h"
#include "platform/storage/Files.h"

namespace Platform {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : m_path(std::move(path)) {
    std::error_code error;
    // create_directories returns true only when it made the folder, so one that already existed
    // keeps its permissions. A failure of either call lands in `error`.
    if (fs::create_directories(m_path, error)) fs::permissions(m_path, fs::perms::owner_all, error);
    if (error) throw FileError(fmt::format("cannot make the data folder {}: {}", QuotedPath(m_path), error.message()));

    // The lock ends with the process, however that ends, so there is never a stale one.
    m_lock = open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) {
        throw FileError(fmt::format("cannot use the data folder {}: {}", QuotedPath(m_path), std::strerror(errno)));
    }
    // LOCK_NB makes this fail at once instead of waiting for the other copy to end.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(m_lock);
        throw FileError(
            fmt::format("the data folder {} is in use by another running copy; close that one, or choose "
                        "another folder with --data-dir",
                        QuotedPath(m_path)));
    }
}

DataFolder::~DataFolder() {
    close(m_lock);
}

fs::path DataFolder::DefaultPath() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace Platform
