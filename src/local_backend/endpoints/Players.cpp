#include <algorithm>
#include <span>

#include "local_backend/endpoints/Endpoints.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"

namespace LocalBackend {
namespace {

using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

constexpr size_t SIGNING_KEY_BYTES = 32;
constexpr size_t MAX_LIST_LENGTH = 100;

/// The sign-in code is a credential and is not among them.
constexpr const char* UPDATABLE_TEXTS[] = {
    "country",   "facebook_id", "facebook_business_token", "name", "push_notification_token", "advertising_id",
    "vendor_id", "adjust_id",
};
/// What a link to a social account sets, beside the call's signed arguments.
constexpr const char* SOCIAL_TEXTS[] = {"facebook_id", "facebook_business_token"};

Record PlayerOf(Call& call) {
    return call.store.Load(call.playerId, "player");
}

/// When each of the player's texts was last set, by the client's time of the request that set it. Never sent.
Record ChangeTimesOf(Call& call) {
    return call.store.Load("change_times_" + call.playerId, "change_times");
}

Record ConsentOf(Call& call) {
    return call.store.Load("consent_" + call.playerId, "gdpr_consent_record", {{"consents", JsonList{}}});
}

Answer PlayerAnswer(Call& call, Record player, StatusCode status) {
    player.fields.Set("last_active", call.request.epochMilliseconds);
    return {.status = status,
            .hits = {call.store.Publish(player)},
            .helpers = {call.store.Publish(ConsentOf(call))},
            .extras = {{"extra_data", JsonTable{{"segment_ids", JsonList{}}}}}};
}

/// "pt_BR" gives "BR"; "fr" and "zh_Hant" give nothing.
std::string CountryOf(const std::string* locale) {
    const size_t separator = locale ? locale->find('_') : std::string::npos;
    return separator != std::string::npos && locale->size() == separator + 3 ? locale->substr(separator + 1) : "";
}

void CopyText(const Json& from, const char* name, Record& to) {
    if (const auto* text = Optional<std::string>(from, name)) to.fields.Set(name, *text);
}

void Append(JsonList& list, Json entry) {
    if (list.size() >= MAX_LIST_LENGTH) throw Refusal(StatusCode::TOO_LARGE, "Too many entries");
    list.push_back(std::move(entry));
}

/// Sets those of the texts that `from` has, unless a request that the client made later has set them already, so that
/// a request that was delayed or replayed undoes nothing.
void CopyNewerTexts(Call& call, const Json& from, std::span<const char* const> names, Record& player) {
    Record changeTimes = ChangeTimesOf(call);
    for (const char* name : names) {
        const auto* text = Optional<std::string>(from, name);
        if (!text) continue;
        Json& changedAt = changeTimes.fields.FindOrAdd(name);
        if (changedAt.Integer().value_or(INT64_MIN) > call.signedTime) continue;
        player.fields.Set(name, *text);
        changedAt = call.signedTime;
    }
    call.store.Publish(changeTimes);
}

int64_t DeviceTime(const Json& entry) {
    const Json* time = entry.Find("device_time");
    return time ? time->Integer().value_or(INT64_MIN) : INT64_MIN;
}

JsonTable ConsentEntry(const Json& sent) {
    const auto& status = Required<std::string>(sent, "status");
    if (status != "consented" && status != "refused") throw Refusal(StatusCode::BAD_REQUEST, "Unknown consent status");
    const Json* time = sent.Find("device_time");
    if (!time || !time->Integer()) throw Refusal(StatusCode::BAD_REQUEST, "Missing value: device_time");
    return {{"consent_id", Required<std::string>(sent, "consent_id")}, {"status", status}, {"device_time", *time}};
}

}  // namespace

Answer CreatePlayer(Call& call) {
    const Json payload = call.Payload();
    call.playerId = "player_" + Platform::NewUuid();
    const std::string key = Platform::EncodeHex(Platform::RandomBytes(SIGNING_KEY_BYTES));
    call.store.AddSigningKey(call.playerId, key);

    Record player = PlayerOf(call);
    player.fields = {{"country", CountryOf(Optional<std::string>(payload, "locale"))},
                     {"status", "active"},
                     {"player_type", "guest_player"},
                     {"acquisition", JsonList{}},
                     {"record_analytics", true},
                     {"pristine_player", true}};
    CopyText(payload, "vendor_id", player);

    Answer answer = PlayerAnswer(call, std::move(player), StatusCode::CREATE_SUCCESS);
    answer.extras.Set("creation_key", key);
    return answer;
}

Answer GetPlayer(Call& call) {
    return PlayerAnswer(call, PlayerOf(call), StatusCode::REQUEST_SUCCESS);
}

Answer UpdatePlayer(Call& call) {
    Record player = PlayerOf(call);
    CopyNewerTexts(call, call.arguments, UPDATABLE_TEXTS, player);
    if (const auto* acquisition = Optional<JsonTable>(call.arguments, "acquisition")) {
        auto& known = player.Field<JsonList>("acquisition");
        if (std::ranges::find(known, Json(*acquisition)) == known.end()) Append(known, *acquisition);
    }
    return PlayerAnswer(call, std::move(player), StatusCode::UPDATE_SUCCESS);
}

// There is no social network to ask, so this only notes the account: it never gives access to another player.
Answer LinkSocialAccount(Call& call) {
    const Json payload = call.Payload();
    Record player = PlayerOf(call);
    CopyNewerTexts(call, payload, SOCIAL_TEXTS, player);
    return PlayerAnswer(call, std::move(player), StatusCode::AUTH_SUCCESS);
}

Answer UpdateConsent(Call& call) {
    Record record = ConsentOf(call);
    auto& consents = record.Field<JsonList>("consents");
    for (const Json& sent : Required<JsonList>(call.arguments, "consent_list")) {
        JsonTable entry = ConsentEntry(sent);
        const auto isSame = [&](const Json& kept) {
            const Json* id = kept.Find("consent_id");
            return id && *id == entry.At("consent_id");
        };
        // An answer that the player gave before the one on record is out of date.
        const auto isNewer = [&](const Json& kept) { return isSame(kept) && DeviceTime(kept) > DeviceTime(entry); };
        if (std::ranges::any_of(consents, isNewer)) continue;
        std::erase_if(consents, [&](const Json& kept) { return !kept.Find("consent_id") || isSame(kept); });
        Append(consents, std::move(entry));
    }
    return {.status = StatusCode::UPDATE_SUCCESS, .hits = {call.store.Publish(record)}};
}

}  // namespace LocalBackend
