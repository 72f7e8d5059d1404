/*
 * Turns calls written as text into signed requests and hands them to a backend in the same
 * process. Sign() wraps the path and arguments in JSON and signs that text; Send() splits a
 * request again and passes it on at a fixed time. Because the two are separate, a caller can
 * damage a call before it is signed or a request afterwards.
 */
#include "robustness/readers/SigningClient.h"

#include <fmt/format.h>

#include "local_backend/Store.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"
#include "support/Folders.h"

namespace Testing {
namespace {

using namespace Platform;

constexpr auto PLAYER = "me";
constexpr auto KEY = "the key";

// From "GET /users/me {}" it returns "GET" and leaves "/users/me {}". Without a space it takes the
// whole text, and the min() keeps the prefix from reaching past the end.
std::string TakeWord(std::string_view& text) {
    const std::string word(text.substr(0, text.find(' ')));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

}  // namespace

SigningClient::SigningClient(const std::filesystem::path& dataFolder)
    : m_backend(dataFolder, {SourceFolder() / "assets"}) {
    // Stored in the backend's own folder, under the player and key that Sign() uses.
    LocalBackend::Store(dataFolder).AddSigningKey(PLAYER, KEY);
}

// The calls are meant to be sent in this order, the one that posts to /users first. Arguments may
// hold spaces and line breaks, since just the first two spaces separate.
std::vector<std::string> SigningClient::SampleCalls() {
    return {
        "POST /users {}",
        R"(PUT /users/me {"acquisition": {"network": "n"}, "device_token": "t"})",
        "GET /users/me {}",
        R"(PUT /gdpr/consent {"consent_list": [{"consent_id": "c", "status": "consented", "device_time": 5}]})",
        "GET /games-settings {}",
        "GET /trackmire/levels {}",
        "GET /currencies {}",
        "GET /inventory-items {}",
        "GET /cross-promotion {}",
        "GET /xpromo/query {}",
        "GET /bank {}",
        "GET /inventory {}",
        R"(POST /partial-online-data {"returned_object_types": ["bank"], "queue": [
           {"mutation_index": 1, "object_type": "bank", "parameters": {"amount": 5, "currency_code": "gems"}}]})",
        R"(POST /analytics_events {"events": [{"name": "e", "value": 1.5}]})",
    };
}

std::string SigningClient::Sign(std::string_view call) const {
    const std::string method = TakeWord(call);
    const std::string path = TakeWord(call);
    // By now `call` holds just the arguments. They go in unquoted, so damaged arguments are signed
    // as they are.
    const std::string data = fmt::format(R"({{"uri": "https://a.example{}", "args": {}}})", path, call);
    const std::string signature = EncodeBase64(HmacSha256(KEY, data));
    // Base64 can contain '+', '/' and '=', hence the percent-encoding in a query. In a body,
    // WriteJson() does the quoting.
    const std::string payload =
        method == "GET" ? fmt::format("auth_player_id={}&request_data_hash={}&request_data={}", PLAYER,
                                      PercentEncode(signature), PercentEncode(data))
                        : WriteJson(JsonTable{
                              {"auth_player_id", PLAYER}, {"request_data_hash", signature}, {"request_data", data}});
    return fmt::format("{} {} {}", method, path, payload);
}

HttpResponse SigningClient::Send(std::string_view request) {
    // Initialisers in braces run in written order, so the method is taken before the path, and the
    // rest of `request` becomes the query or body.
    LocalBackend::Incoming incoming{.method = TakeWord(request), .path = TakeWord(request), .epochMilliseconds = NOW};
    (incoming.method == "GET" ? incoming.query : incoming.body) = request;
    return m_backend.Handle(incoming);
}

}  // namespace Testing
