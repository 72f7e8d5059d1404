#pragma once

#include <filesystem>
#include <vector>

/// Gives the backend client the cache that a new install starts from: the level catalogue, so that there is a world to
/// play before any backend has answered. It is made here, from the file and by the code that the backend serves it
/// with, so the two cannot drift. Throws Platform::JsonError when that file is faulty.
void DefineShippedCache(const std::vector<std::filesystem::path>& assetFolders);
