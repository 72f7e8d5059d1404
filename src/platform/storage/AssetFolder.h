#pragma once

#include <filesystem>

namespace Platform {

/// The shipped assets: beside the running program, in its installation's share/ folder, or in the checkout that it was
/// built in. Throws FileError when there are none.
std::filesystem::path FindAssetFolder();

}  // namespace Platform
