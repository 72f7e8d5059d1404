/*
 * Locates the source tree and makes temporary folders.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

std::filesystem::path SourceFolder() {
    return TRACKMIRE_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the final name over the X's, so it needs a buffer it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "trackmire-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code this reports failure without throwing from the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Testing
