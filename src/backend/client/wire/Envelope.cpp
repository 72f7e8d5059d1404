/*
 * Unwraps a backend answer in two steps: Open decodes the outer body and the text inside it, then
 * OpenInner sorts the result into resources or an error. Each failure on the way ends in an error
 * of its own, so a caller can test `error` first and use `resources` only without it.
 */
#include "backend/client/wire/Envelope.h"

#include "backend/client/wire/JSON.h"
#include "backend/client/wire/Members.h"

namespace TQServer::Server {
namespace {

using Platform::Json;
using Platform::JsonTable;

/// The end of the year 9999. A time beyond it is nonsense, and would overflow the sums it enters.
constexpr int64_t LATEST_TIME = 253'402'300'799'999;

ErrorTable Malformed() {
    return MakeError(NO_CODE_RETURNED, "Malformed response");
}

int CodeUnder(const JsonTable& table, std::string_view key) {
    const auto* code = Member<int32_t>(table, key);
    return code ? *code : Platform::Code(NO_CODE_RETURNED);
}

Json MessageOf(const JsonTable& table) {
    const Json* message = table.Find("message");
    return message ? *message : Json();
}

Envelope OpenInner(JsonTable inner) {
    const auto* status = Member<JsonTable>(inner, "status");
    Json* resources = inner.Find("resources");
    if (!status || !resources) return {.error = Malformed()};

    Envelope envelope;
    const std::optional<int64_t> time = IntegerMember(inner, "time");
    // A missing time is an empty optional, which fails the first comparison, so `serverTime` stays
    // unset.
    if (time >= 0 && time <= LATEST_TIME) envelope.serverTime = time;

    const int code = CodeUnder(*status, "code");
    if (!CheckStatusCodeSuccess(code)) {
        // An error always carries a code that says something: NOTHING is reported as
        // NO_CODE_RETURNED.
        const bool none = code == Platform::Code(NOTHING);
        envelope.error = MakeError(none ? Platform::Code(NO_CODE_RETURNED) : code, MessageOf(*status));
        // A failure keeps its resources inside the error, whatever their kind; a success needs a
        // table.
        envelope.error->Set("resources", std::move(*resources));
    } else if (auto* table = resources->If<JsonTable>()) {
        envelope.resources = std::move(*table);
    } else {
        envelope.error = Malformed();
    }
    return envelope;
}

}  // namespace

Envelope Envelope::Open(const HTTP::Response& response) {
    const Json body = JSON::JsonDecode(response.Text);
    const auto* outer = body.If<JsonTable>();
    // Without a JSON object, only the transport's own status and message can explain the failure.
    if (!outer) return {.error = MakeError(response.status, response.message)};
    if (outer->Contains("message")) return {.error = MakeError(CodeUnder(*outer, "status"), MessageOf(*outer))};

    Json inner = JSON::JsonDecode(MemberOrEmpty<std::string>(*outer, "response"));
    auto* table = inner.If<JsonTable>();
    return table ? OpenInner(std::move(*table)) : Envelope{.error = Malformed()};
}

}  // namespace TQServer::Server
