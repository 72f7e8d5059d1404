#include "backend/client/storage/CacheSerializer.h"

#include "backend/client/queue/RequestQueue.h"
#include "backend/client/wire/Members.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "platform/data/Binary.h"

namespace TQServer::Server {
namespace {

using Platform::Json;
using Platform::JsonTable;

constexpr Platform::BinaryFormat FORMAT{"server cache", 1};

constexpr std::pair<const char*, std::string Request::*> REQUEST_TEXTS[] = {
    {"method", &Request::method},      {"endpoint", &Request::endpoint},        {"uri_object", &Request::uriObject},
    {"action", &Request::action},      {"url_override", &Request::urlOverride}, {"request_hash", &Request::requestHash},
    {"signed_by", &Request::signedBy},
};

const JsonTable& AsTable(const Json& value) {
    if (const auto* table = value.If<JsonTable>()) return *table;
    throw Platform::BinaryError("a table was expected");
}

JsonTable SavedForm(const Request& request) {
    JsonTable saved{
        {"utc_offset", request.utcOffset},
        {"request_data", request.requestData.GenerateHashTable()},
        {"args_string", request.requestData.argsString},
        {"force_do_request", request.forceDoRequest},
    };
    for (const auto& [key, field] : REQUEST_TEXTS) saved.Set(key, request.*field);
    return saved;
}

}  // namespace

Request ReadSavedRequest(const JsonTable& saved) {
    Request request{.retryRequestFromDisk = true};
    for (const auto& [key, field] : REQUEST_TEXTS) {
        if (const auto* text = Member<std::string>(saved, key)) request.*field = *text;
    }
    request.utcOffset = IntegerMember(saved, "utc_offset").value_or(0);
    request.requestData.FromHashtable(MemberOrEmpty<JsonTable>(saved, "request_data"));
    request.requestData.argsString = MemberOrEmpty<std::string>(saved, "args_string");
    request.forceDoRequest = MemberOrEmpty<bool>(saved, "force_do_request");
    return request;
}

CacheSerializer CacheSerializer::Capture(ServerCache& cache, const RequestQueue& queue) {
    CacheSerializer root;
    for (const auto& item : queue.Items()) {
        if (!item->request.retryRequestFromDisk || !item->IsActive()) continue;
        root.localCache.Set("saved_request_" + std::to_string(root.localCache.size()), SavedForm(item->request));
    }
    // Before the records, because this marks those that the results need, and brings back any that were dropped.
    for (const auto& [key, result] : cache.CachedRequests()) {
        if (!result->ShouldWriteToDisk()) continue;
        root.cacheRequests.Set(key, result->PrepareForSerialize());
        result->StuffCache();
    }
    for (const auto& [id, item] : cache.CachedObjects()) {
        Requests::ServerObjectDocument& record = *item->objectData;
        const std::optional<std::string> type = ServerObjectFactory::GetObjectType(typeid(record));
        if (type && record.ShouldWriteToDisk()) {
            root.cacheObjects.Set(id, JsonTable{{"type", *type}, {"fields", record.WriteDiskForm()}});
        }
    }
    return root;
}

std::string CacheSerializer::ToBytes() const {
    Platform::BinaryWriter writer(FORMAT);
    for (const JsonTable* section : {&cacheObjects, &cacheRequests, &localCache}) writer.WriteJson(*section);
    return writer.Bytes();
}

CacheSerializer CacheSerializer::FromBytes(std::string_view bytes) {
    Platform::BinaryReader reader(bytes, FORMAT);
    CacheSerializer root;
    for (JsonTable* section : {&root.cacheObjects, &root.cacheRequests, &root.localCache}) {
        *section = AsTable(reader.ReadJson());
    }
    return root;
}

Platform::OrderedMap<std::string, DocumentPtr> CacheSerializer::ReadRecords() const {
    Platform::OrderedMap<std::string, DocumentPtr> records;
    for (const auto& [id, saved] : cacheObjects) {
        const DocumentPtr record =
            ServerObjectFactory::CreateInstance(MemberOrEmpty<std::string>(AsTable(saved), "type"));
        if (!record) continue;
        record->ReadDiskForm(MemberOrEmpty<JsonTable>(AsTable(saved), "fields"));
        record->SetWriteToDisk();
        records.Set(id, record);
    }
    return records;
}

std::vector<Request> CacheSerializer::ReadRequests() const {
    std::vector<Request> requests;
    for (const auto& [name, saved] : localCache) requests.push_back(ReadSavedRequest(AsTable(saved)));
    return requests;
}

Platform::OrderedMap<std::string, HandlerPtr> CacheSerializer::ReadResults(ServerCache& cache) const {
    Platform::OrderedMap<std::string, HandlerPtr> results;
    for (const auto& [key, saved] : cacheRequests) {
        const HandlerPtr& result = results.Set(key, std::make_shared<ResponseObjectHandler>(cache));
        result->HandlePostDeserialize(AsTable(saved));
        result->SetWriteToDisk(true);
    }
    return results;
}

}  // namespace TQServer::Server
