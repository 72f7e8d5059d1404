/*
 * Turns answers into JSON responses: `Resources` gathers hits, helpers and extras into one table,
 * which `SuccessEnvelope` then wraps, while errors get a flat body of their own.
 */
#include "local_backend/Answer.h"

namespace LocalBackend {
namespace {

using Platform::JsonList;
using Platform::JsonTable;

const std::string& IdOf(const JsonTable& document) {
    // Each document must hold its "object_id" as a string.
    return std::get<std::string>(document.At("object_id").Value());
}

JsonTable ById(const std::vector<JsonTable>& documents) {
    JsonTable table;
    for (const JsonTable& document : documents) table.Set(IdOf(document), document);
    return table;
}

Platform::HttpResponse JsonResponse(int status, JsonTable body) {
    return {.status = status, .body = Platform::WriteJson(std::move(body)), .contentType = "application/json"};
}

}  // namespace

JsonTable Answer::Resources() const {
    JsonList order;
    // Lists the ids in the sequence of the hits, so that a reader of the table keyed by id can
    // restore it.
    for (const JsonTable& hit : hits) order.emplace_back(IdOf(hit));
    JsonTable resources{{"hits", ById(hits)}, {"order", order}, {"helper_objects", ById(helpers)}};
    for (const auto& [name, value] : extras) resources.Set(name, value);
    return resources;
}

Platform::HttpResponse SuccessEnvelope(int32_t status, const JsonTable& resources, int64_t epochMilliseconds) {
    const JsonTable inner{
        {"status", JsonTable{{"code", status}, {"message", "OK"}}},
        {"resources", resources},
        {"time", epochMilliseconds},
    };
    // The inner table is written to text first, so a client has to parse "response" a second time.
    // `status` appears only in there; the HTTP status is always the success code.
    return JsonResponse(Code(StatusCode::REQUEST_SUCCESS), {{"response", Platform::WriteJson(inner)}});
}

Platform::HttpResponse ErrorEnvelope(int status, std::string_view message) {
    // The same status goes into the HTTP response and the body, with no inner text to parse.
    return JsonResponse(status, {{"status", status}, {"message", message}});
}

}  // namespace LocalBackend
