/*
 * Reads the cache's JSON forms into a ServerCache. Both entry points walk their sections through
 * ForEachTable, which catches what a single entry throws, so one bad entry costs only itself. The
 * legacy load fills gaps in the cache, while a shipped update is parsed over what is there. Before
 * applying updates, a caller gets their versions from ShippedUpdatesAfter.
 */
#include "backend/client/storage/JsonCache.h"

#include <sstream>

#include "backend/client/storage/CacheSerializer.h"
#include "backend/client/wire/JSON.h"
#include "backend/client/wire/Members.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "core/utils/ParseNumber.h"
#include "engine/scene/assets/Assets.h"
#include "platform/diagnostics/Log.h"

namespace TQServer::Server {
namespace {

using Platform::JsonTable;

void ForEachTable(const JsonTable& file, std::string_view section,
                  const std::function<void(const std::string& key, const JsonTable& entry)>& read) {
    for (const auto& [key, entry] : MemberOrEmpty<JsonTable>(file, section)) {
        try {
            // An entry that is not a table is passed over without a warning; only an exception is
            // logged.
            if (const auto* table = entry.If<JsonTable>()) read(key, *table);
        } catch (const std::exception& error) {
            Platform::Log::Warning("Skipping \"{}\" of {}: {}", key, section, error.what());
        }
    }
}

// A table that yields no document leaves the cache as it was.
void AddRecord(ServerCache& cache, const std::string& id, const JsonTable& table) {
    if (const DocumentPtr record = ServerObjectFactory::ParseDocument(table)) {
        record->SetWriteToDisk();
        cache.ReplaceObject(id, record);
    }
}

/// Empty when the file does not ship.
std::string UpdateFile(const std::string& name) {
    const std::string path = "Configs/Diffs/" + name;
    return Engine::Assets::Get().FindFile(path) ? Engine::Assets::Get().ReadFile(path) : std::string();
}

/// The numbers of "1.4.0"; none for any other kind of text.
std::optional<std::vector<uint32_t>> ParseVersion(const std::string& text) {
    std::vector<uint32_t> numbers;
    // The added dot closes the last part: "1.4.0" is read as "1.4.0." and gives 1, 4 and 0.
    std::istringstream parts(text + '.');
    for (std::string part; std::getline(parts, part, '.');) {
        const auto number = TQCore::Utils::ParseNumber<uint32_t>(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

void LoadCacheJSON(const JsonTable& legacy, ServerCache& cache, const std::function<void(Request)>& requeue) {
    ForEachTable(legacy, "cached_objects", [&](const std::string& id, const JsonTable& record) {
        if (!cache.GetObject(id)) AddRecord(cache, id, record);
    });
    ForEachTable(legacy, "cached_queue",
                 [&](const std::string&, const JsonTable& request) { requeue(ReadSavedRequest(request)); });
    ForEachTable(legacy, "cached_requests", [&](const std::string& key, const JsonTable& saved) {
        const auto result = std::make_shared<ResponseObjectHandler>(cache);
        result->LoadFromHashtable(saved);
        result->SetWriteToDisk(true);
        cache.AddRequest(key, result);
    });
}

std::vector<std::string> ShippedUpdatesAfter(const std::string& version) {
    const auto installed = ParseVersion(version);
    std::vector<std::string> later;
    std::istringstream lines(UpdateFile("DiffVersions.txt"));
    // An installed version that cannot be parsed ends the loop at once, so no update counts as
    // later.
    for (std::string line; installed && lines >> line;) {
        // Versions compare number by number, so 1.10.0 is later than 1.9.3, and 1.4 comes before
        // 1.4.0. An unreadable line is an empty optional, which compares below every version and
        // is left out.
        if (ParseVersion(line) > installed) later.push_back(line);
    }
    return later;
}

void ApplyShippedUpdate(const std::string& version, ServerCache& cache) {
    const Platform::Json update = JSON::JsonDecode(UpdateFile(version + ".json"));
    if (!update.Is<JsonTable>()) return;
    ForEachTable(*update.If<JsonTable>(), "cached_objects", [&](const std::string& id, const JsonTable& record) {
        // A cached document is updated in place, so it remains the same object for whoever holds
        // it.
        if (const DocumentPtr cached = cache.GetDocument(id)) {
            cached->ParseResponse(record);
        } else {
            AddRecord(cache, id, record);
        }
    });
}

}  // namespace TQServer::Server
