// The JSON forms of an answer: a response's resources, and what the disk cache keeps.
#include <algorithm>
#include <array>

#include "backend/client/ServerEvents.h"
#include "backend/objects/Expect.h"
#include "backend/objects/ResponseObjectHandler.h"

namespace TQServer::Server {

using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

namespace {

constexpr std::array<std::string_view, 5> STANDARD_KEYS = {"hits", "order", "helper_objects", "creation_key",
                                                           "extra_data"};

bool IsStandardKey(std::string_view key) {
    return std::ranges::find(STANDARD_KEYS, key) != STANDARD_KEYS.end();
}

JsonTable& TableAt(JsonTable& resourceData, const char* key) {
    JsonTable* table = Expect<JsonTable>(resourceData, key);
    return table ? *table : *resourceData.Set(key, JsonTable()).If<JsonTable>();
}

std::optional<std::string> CreationKeyIn(const JsonTable& table) {
    const auto* key = Expect<std::string>(table, "creation_key");
    return key ? std::optional(*key) : std::nullopt;
}

void MoveLoneObjectIntoHits(JsonTable& resourceData) {
    const auto* named = Expect<std::string>(resourceData, "object_id");
    if (!named) return;
    const std::string id = *named;
    const Json object = resourceData.Contains(id) ? resourceData.At(id) : Json();
    TableAt(resourceData, "hits").Set(id, object);
    if (JsonList* order = Expect<JsonList>(resourceData, "order")) order->emplace_back(id);
    resourceData.Erase(id);
}

std::vector<std::string> OrderOf(const JsonList* order, const JsonTable* hits) {
    std::vector<std::string> ids;
    if (order) {
        for (const Json& id : *order) {
            if (!id.Is<std::string>()) throw ServerObjectError("order: an id is not a text");
            ids.push_back(*id.If<std::string>());
        }
    } else if (hits) {
        for (const auto& [id, hit] : *hits) ids.push_back(id);
    }
    return ids;
}

/// One entry for each item of the list: null where the item is no text.
std::vector<const std::string*> TextsAt(const JsonTable& table, std::string_view key) {
    std::vector<const std::string*> texts;
    if (const JsonList* list = Expect<JsonList>(table, key)) {
        for (const Json& item : *list) texts.push_back(item.If<std::string>());
    }
    return texts;
}

JsonList ListOf(const std::vector<std::string>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

ResponseObjectHandler::ResponseObjectHandler(JsonTable resourceData, ServerCache& cache)
    : m_cache(&cache), m_creationTime(cache.ServerTime()) {
    if (CheckForNonStandardObject(resourceData)) FixNonStandardObject(resourceData);
    m_creationKey = CreationKeyIn(resourceData);
    ParseHits(resourceData);
    ParseHelperObjects(resourceData);
    ParseExtraData(resourceData);
}

bool ResponseObjectHandler::CheckForNonStandardObject(const JsonTable& resourceData) {
    return resourceData.size() > 3 || !resourceData.Contains("hits") || !resourceData.Contains("order");
}

void ResponseObjectHandler::FixNonStandardObject(JsonTable& resourceData) {
    resourceData.TryAdd("hits", JsonTable());
    resourceData.TryAdd("order", JsonList());
    resourceData.TryAdd("helper_objects", JsonTable());
    MoveLoneObjectIntoHits(resourceData);

    JsonTable& helpers = TableAt(resourceData, "helper_objects");
    for (auto& [key, value] : resourceData) {
        if (!IsStandardKey(key) && !helpers.TryAdd(key, std::move(value))) {
            throw ServerObjectError(key + ": is a helper object already");
        }
    }
    resourceData.EraseIf([](const auto& entry) { return !IsStandardKey(entry.first); });
}

void ResponseObjectHandler::ParseHits(const JsonTable& resourceData) {
    const JsonTable* hits = Expect<JsonTable>(resourceData, "hits");
    m_order = OrderOf(Expect<JsonList>(resourceData, "order"), hits);
    if (!hits) return;
    for (const std::string& id : m_order) {
        if (const JsonTable* hit = Expect<JsonTable>(*hits, id)) ParseDocument(m_hitObjectIDs, id, *hit);
    }
}

void ResponseObjectHandler::ParseHelperObjects(JsonTable& resourceData) {
    JsonTable* helpers = Expect<JsonTable>(resourceData, "helper_objects");
    if (!helpers) return;
    for (auto& [id, value] : *helpers) {
        JsonTable* helper = value.If<JsonTable>();
        if (!helper) continue;
        // The settings come as a bare payload.
        if (id == "settings") {
            helper->Set("object_type", "game");
            helper->Set("object_id", id);
        }
        ParseDocument(m_helperObjectIDs, id, *helper);
    }
}

void ResponseObjectHandler::ParseExtraData(const JsonTable& resourceData) {
    const JsonTable* extraData = Expect<JsonTable>(resourceData, "extra_data");
    if (!extraData) return;
    if (extraData->Contains("creation_key")) m_creationKey = CreationKeyIn(*extraData);
    Events::ServerEvents::SendExtraDataEvent(*extraData);
}

void ResponseObjectHandler::ParseDocument(IdSet& ids, const std::string& id, const JsonTable& table) {
    DocumentPtr document = ServerObjectFactory::ParseDocument(table);
    if (!document) return;
    m_cache->SetObject(id, std::move(document));
    Adopt(ids, id);
}

JsonTable ResponseObjectHandler::PrepareForSerialize() {
    JsonTable diskForm = GenerateHashTable();
    diskForm.Erase("creation_key");
    return diskForm;
}

void ResponseObjectHandler::HandlePostDeserialize(const JsonTable& diskForm) {
    LoadFromHashtable(diskForm);
}

JsonTable ResponseObjectHandler::GenerateHashTable() {
    for (const std::string& id : AllIDs()) {
        if (const auto item = m_cache->GetObject(id)) item->objectData->SetWriteToDisk();
    }
    return {
        {"creation_time", m_creationTime},
        {"creation_key", nullptr},  // a secret, which only the identity keeps
        {"order", ListOf(m_order)},
        {"hit_ids", ListOf(m_hitObjectIDs)},
        {"helper_object_ids", ListOf(m_helperObjectIDs)},
    };
}

void ResponseObjectHandler::LoadFromHashtable(const JsonTable& table) {
    const Json* time = table.Find("creation_time");
    if (!time || !time->Integer()) throw ServerObjectError("creation_time: not an integer");
    m_creationTime = *time->Integer();
    m_creationKey = CreationKeyIn(table);

    m_order.clear();
    for (const std::string* id : TextsAt(table, "order")) m_order.push_back(id ? *id : "");
    for (const auto& [key, ids] : {std::pair("hit_ids", &m_hitObjectIDs), {"helper_object_ids", &m_helperObjectIDs}}) {
        for (const std::string* id : TextsAt(table, key)) {
            if (id) Adopt(*ids, *id);
        }
    }
}

}  // namespace TQServer::Server
