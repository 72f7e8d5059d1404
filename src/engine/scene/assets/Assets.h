#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/lifetime/AppState.h"
#include "platform/data/Json.h"

namespace Engine {

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The shipped files, by case-sensitive path below the asset folder. A path cannot lead out of that folder.
/// A document is a JSON file and is named without its ".json".
class Assets : public AppState<Assets> {
public:
    explicit Assets(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

    std::optional<std::filesystem::path> FindFile(std::string_view path) const;
    /// Throws AssetError when the file is missing or unreadable.
    std::string ReadFile(std::string_view path) const;

    bool HasDocument(std::string_view path) const;
    /// Parsed once. Throws AssetError when it is missing or malformed.
    std::shared_ptr<const Platform::Json> Document(const std::string& path);
    /// Puts a document in the place of a file, before anything has been made from it.
    void Define(const std::string& path, Platform::Json document);

    /// What `load` makes of a path, made once for each type and path.
    template <class T, class Loader>
    std::shared_ptr<const T> Cached(const std::string& path, Loader load) {
        return std::static_pointer_cast<const T>(
            Cached(typeid(T), path, [&]() -> std::shared_ptr<const T> { return load(); }));
    }

    /// Forgets whatever nothing else refers to.
    void UnloadUnused();

private:
    std::shared_ptr<const void> Cached(std::type_index type, const std::string& path,
                                       const std::function<std::shared_ptr<const void>()>& load);

    std::vector<std::filesystem::path> m_folders;
    std::map<std::string, std::shared_ptr<const Platform::Json>, std::less<>> m_defined;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> m_cache;
};

}  // namespace Engine
