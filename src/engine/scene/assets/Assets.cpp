/*
 * Looks up files in an ordered list of folders and hands out parsed documents. Defined documents
 * are consulted before files and live in their own map, so UnloadUnused never drops them. Whatever
 * is made from a path goes through one cache shared by all types.
 */
#include "engine/scene/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/storage/Files.h"

namespace Engine {
namespace {

using Platform::Json;

// Any ".." is refused, even in "a/../b", which would not leave the folder.
bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

std::optional<std::filesystem::path> Assets::FindFile(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::filesystem::path& folder : m_folders) {
        // With an error code, a folder that cannot be examined counts as not having the file, and
        // the search moves on.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view path) const {
    std::optional<std::string> bytes = Platform::ReadFile(FindFile(path).value_or(""));
    if (!bytes) throw AssetError(fmt::format("{}: no such asset", path));
    return std::move(*bytes);
}

// Tells only that the document exists; Document may still throw on its contents.
bool Assets::HasDocument(std::string_view path) const {
    return m_defined.contains(path) || FindFile(std::string(path) + ".json");
}

std::shared_ptr<const Json> Assets::Document(const std::string& path) {
    if (const auto defined = m_defined.find(path); defined != m_defined.end()) return defined->second;
    return Cached<Json>(path, [&] {
        try {
            return std::make_shared<Json>(Platform::ParseJson(ReadFile(path + ".json")));
        } catch (const Platform::JsonError& error) {
            throw AssetError(fmt::format("{}.json: {}", path, error.what()));
        }
    });
}

// Replaces an earlier definition, but holders of the old document keep it, and assets already
// cached from it are not remade.
void Assets::Define(const std::string& path, Json document) {
    m_defined[path] = std::make_shared<Json>(std::move(document));
}

void Assets::UnloadUnused() {
    // Repeated, since one asset may have been all that held another.
    while (std::erase_if(m_cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<const void> Assets::Cached(std::type_index type, const std::string& path,
                                           const std::function<std::shared_ptr<const void>()>& load) {
    // The type is part of the key, so one path can hold both its Json and an asset made from it.
    const std::pair key(type, path);
    if (const auto cached = m_cache.find(key); cached != m_cache.end()) return cached->second;
    // Loading comes before the insertion: a throw leaves no entry, so the next call tries again,
    // and the loader may itself use the cache.
    std::shared_ptr<const void> loaded = load();
    m_cache.emplace(key, loaded);
    return loaded;
}

}  // namespace Engine
