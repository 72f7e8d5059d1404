/*
 * Holds one table for the process, from each class to its key map. CreateNewType has to run before
 * the first AddMapping for a class, because mappings for an unknown class are dropped. The lookups
 * of single keys go through GetKeyMap.
 */
#include "backend/objects/ServerObjectMappings.h"

#include <unordered_map>

namespace TQServer::Server {
namespace {

// The table is built on first use, so it also exists for callers that run while other statics are
// being initialised. References into it stay valid as more classes enter, because unordered_map
// does not move its elements.
std::unordered_map<std::type_index, ServerObjectMappings::KeyMap>& KeyMaps() {
    static std::unordered_map<std::type_index, ServerObjectMappings::KeyMap> s_map;
    return s_map;
}

}  // namespace

bool ServerObjectMappings::CreateNewType(std::type_index type) {
    // An existing key map is left as it is.
    return KeyMaps().try_emplace(type).second;
}

void ServerObjectMappings::AddMapping(std::type_index type, std::string serverKey, MapObject mapping) {
    const auto known = KeyMaps().find(type);
    if (known != KeyMaps().end()) known->second.TryAdd(std::move(serverKey), std::move(mapping));
}

const ServerObjectMappings::KeyMap& ServerObjectMappings::GetKeyMap(std::type_index type) {
    return KeyMaps().at(type);
}

const MappedField& ServerObjectMappings::GetValue(std::type_index type, std::string_view serverKey) {
    return *GetKeyMap(type).At(serverKey).field;
}

bool ServerObjectMappings::GetUploadable(std::type_index type, std::string_view serverKey) {
    return GetKeyMap(type).At(serverKey).uploadable;
}

std::optional<std::vector<std::string>> ServerObjectMappings::GetKeys(std::type_index type) {
    // Checked first because GetKeyMap throws for an unknown class.
    if (!KeyMaps().contains(type)) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& [key, mapping] : GetKeyMap(type)) {
        if (!mapping.diskOnly) keys.push_back(key);
    }
    return keys;
}

}  // namespace TQServer::Server
