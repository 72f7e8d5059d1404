/*
 * Reads a request as JSON and establishes who signed it. Authenticate gets the outer object from
 * Payload, checks its HMAC with the key held by the Store, and only then reads the signed text
 * within. Authorise in Backend.cpp runs it before the endpoint of a signed route, so the endpoint
 * finds `playerId` and `arguments` filled.
 */
#include "local_backend/Call.h"

#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"
#include "platform/net/Url.h"

namespace LocalBackend {

using Platform::Json;
using Platform::JsonTable;

Json ParseObject(std::string_view text) {
    try {
        if (Json parsed = Platform::ParseJson(text); parsed.Is<JsonTable>()) return parsed;
    } catch (const Platform::JsonError&) {
        // The same refusal as for any other value that is no object.
    }
    throw Refusal(StatusCode::BAD_REQUEST, "Expected a JSON object");
}

Json Call::Payload() const {
    if (request.method != "GET") return ParseObject(request.body);
    const auto members = Platform::ParseQuery(request.query);
    if (!members) throw Refusal(StatusCode::BAD_REQUEST, "Malformed query");
    JsonTable payload;
    for (const auto& [name, value] : *members) payload.Set(name, value);
    return payload;
}

void Call::Authenticate() {
    const Json payload = Payload();
    const auto* player = Optional<std::string>(payload, "auth_player_id");
    const auto* signature = Optional<std::string>(payload, "request_data_hash");
    if (!player || !signature) throw Refusal(StatusCode::UNAUTHORIZED, "The request is not signed");

    const auto& text = Required<std::string>(payload, "request_data");
    const std::optional<std::string> key = store.SigningKey(*player);
    // The HMAC is computed for an unknown player too, so that both failures end in one refusal.
    // The test of `key` then refuses that player whatever the comparison says.
    const std::string expected = Platform::EncodeBase64(Platform::HmacSha256(key.value_or(""), text));
    if (!Platform::EqualInConstantTime(expected, *signature) || !key) {
        throw Refusal(StatusCode::UNAUTHORIZED, "The signature does not match");
    }

    // "request_data" is a string that holds JSON of its own. Its "uri" ties it to one path: a text
    // signed for /bank is refused at /inventory.
    const Json signedData = ParseObject(text);
    const auto address = Platform::Url::Parse(Required<std::string>(signedData, "uri"));
    if (!address || address->path != request.path) throw Refusal(StatusCode::FORBIDDEN, "Signed for another address");
    arguments = Required<JsonTable>(signedData, "args");
    const Json* time = signedData.Find("time");
    // A missing or non-integer time counts as 0 and is not refused.
    signedTime = time ? time->Integer().value_or(0) : 0;
    signedText = text;
    // Set after every check, as AnswerOnce takes an empty `playerId` to mean that nobody signed.
    playerId = *player;
}

}  // namespace LocalBackend
