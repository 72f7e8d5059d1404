/*
 * Finds asset files by relative path in a list of folders, and parses those that are JSON.
 * Document reads through File, so both follow the same rules on paths and on the order of folders.
 */
#include "local_backend/GameData.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/Files.h"

namespace LocalBackend {

std::optional<std::string> GameData::File(const std::filesystem::path& path) const {
    const auto isPlain = [](const std::filesystem::path& part) { return Platform::IsPlainFileName(part.native()); };
    // Checked part by part before any folder is joined, since `folder / path` would drop the
    // folder if the path were absolute.
    if (!std::all_of(path.begin(), path.end(), isPlain)) return std::nullopt;
    // The first folder that has the file wins, so an earlier folder overrides a later one.
    for (const std::filesystem::path& folder : m_folders) {
        if (auto bytes = Platform::ReadFile(folder / path)) return bytes;
    }
    return std::nullopt;
}

Platform::Json GameData::Document(const std::string& path) const {
    const std::optional<std::string> text = File(path + ".json");
    // A missing document is the backend's failure and no Refusal, so Backend::Handle logs it and
    // answers with an internal error. ServeContent instead turns File's empty result into "No such
    // file".
    if (!text) throw Platform::JsonError(fmt::format("{}.json: no such asset", path));
    try {
        return Platform::ParseJson(*text);
    } catch (const Platform::JsonError& error) {
        throw Platform::JsonError(fmt::format("{}.json: {}", path, error.what()));
    }
}

}  // namespace LocalBackend
