/*
 * Turns a queued request into an HTTP message: the URL is built first, because the signed text
 * contains it, then the payload is signed and placed in the query or the body. Signing writes the
 * address, hash and signer back into the request, so a later attempt can reuse the signature. The
 * queue key is a separate digest that plays no part in signing.
 */
#include "backend/client/wire/Signing.h"

#include "backend/client/QueueItem.h"
#include "backend/client/identity/AuthDetails.h"
#include "backend/client/wire/JSON.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "platform/config/AppInfo.h"
#include "platform/data/Encoding.h"

namespace TQServer::Server {
namespace {

using Platform::PercentEncode;
namespace Crypto = TQCore::Utils::Crypto;

// Turns a failed encoding into an exception, so that no half-written request is sent.
std::string Required(std::optional<std::string> json) {
    if (!json) throw EncodingError("The request cannot be written as JSON");
    return std::move(*json);
}

/// Ids come from the backend, and must not be able to lead to another path.
std::string PathSegment(const std::string& id) {
    if (id == ".") return "%2E";
    if (id == "..") return "%2E%2E";
    return PercentEncode(id);
}

std::string WithQuery(const std::string& url, const std::string& query) {
    // "a/b" with "x=1" gives "a/b?x=1", and "a/b?y=2" gives "a/b?y=2&x=1".
    return url + (url.find('?') == std::string::npos ? '?' : '&') + query;
}

}  // namespace

std::string CreateAuthURLPrefix(const std::string& baseUrl, const Request& request) {
    // An override is the whole address: base, endpoint, object and action are all ignored.
    if (!request.urlOverride.empty()) return request.urlOverride;
    std::string url = baseUrl + request.endpoint;
    if (!request.uriObject.empty()) url += '/' + PathSegment(request.uriObject);
    if (!request.action.empty()) url += '/' + request.action;
    return url;
}

std::string CreateQueueKey(const std::string& uri, const RequestData& data) {
    // Preformatted arguments stand for themselves and are not encoded again.
    const auto arguments = data.argsString.empty() ? JSON::JsonEncode(data.args) : data.argsString;
    return arguments ? Crypto::GetHMAC(uri, *arguments) : std::string();
}

Platform::JsonTable CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& identity) {
    // The address is part of the signed text, and a signature holds only for the player who made it.
    if (request.requestData.uri != uri || request.signedBy != identity.authPlayerId) {
        request.requestHash.clear();
        request.signedBy.clear();
    }
    request.requestData.uri = uri;
    // The text must be made after the address is set, and is used unchanged for both the hash and
    // "request_data", since another encoding could differ from what was signed.
    const std::string signedText = Required(request.requestData.GetJson());
    // A hash that survived the check above is kept. Without a creation key the request goes out
    // with no hash.
    if (request.requestHash.empty() && !identity.authCreationKey.empty()) {
        request.requestHash = Crypto::GetHMAC(identity.authCreationKey, signedText);
        request.signedBy = identity.authPlayerId;
    }

    Platform::JsonTable payload{
        {"install_id", identity.authInstallId},
        {"game_id", Platform::AppInfo::PRODUCT_ID},
        {"game_edition_id", identity.authGameEditionId},
        {"game_edition_version", TQCore::Utils::Application::GetApplicationVersion()},
        {"auth_resource_variant", identity.authResourceVariant},
        {"utc_offset", request.utcOffset},
        {"request_data", signedText},
    };
    if (!request.requestHash.empty()) payload.Set("request_data_hash", request.requestHash);
    if (identity.HasPlayer()) payload.Set("auth_player_id", identity.authPlayerId);
    for (const auto& [name, value] : request.unAuthPayload) payload.Set(name, value);
    return payload;
}

std::string SerializePayload(const Platform::JsonTable& payload) {
    std::string query;
    for (const auto& [name, value] : payload) {
        const auto* text = value.If<std::string>();
        if (!query.empty()) query += '&';
        // A string goes in as it is, without JSON quotes; any other value is written as JSON
        // first.
        query += PercentEncode(name) + '=' + PercentEncode(text ? *text : Required(JSON::JsonEncode(value)));
    }
    return query;
}

HTTP::Request CreateHttpRequest(QueueItem& item, const std::string& baseUrl, const AuthDetails& identity) {
    Request& request = item.request;
    const std::string url = CreateAuthURLPrefix(baseUrl, request);
    // This can change the request, so it runs for every method, even where a preformatted body is
    // sent in place of the payload.
    const Platform::JsonTable payload = CreateAuthPayload(request, url, identity);
    if (request.method == "GET") {
        item.uri = WithQuery(url, SerializePayload(payload));
        return {request.method, item.uri};
    }
    // The payload travels in the body here, so the URL names only the player, if there is one.
    item.uri = identity.HasPlayer() ? WithQuery(url, "auth_player_id=" + PercentEncode(identity.authPlayerId)) : url;
    const std::string& preformatted = request.requestData.argsString;
    return {request.method, item.uri, preformatted.empty() ? Required(JSON::JsonEncode(payload)) : preformatted};
}

}  // namespace TQServer::Server
