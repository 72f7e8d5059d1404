/*
 * Gives client tests a server whose requests are held back until the test answers them. Their
 * callbacks wait in m_unanswered, Answer feeds the oldest one a body, such as one built by Success
 * or LevelAnswer, and the callbacks made in Queue write what they are told to m_heard. Payload and
 * IsSignedWith look into a request that was sent.
 */
#include "ClientTest.h"

#include "backend/client/ServerService.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/levels/Level.h"
#include "core/facade/Vodevudu.h"
#include "game/GameServerInterface.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"
#include "platform/net/Url.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"

using namespace Trackmire;

namespace Testing {

using namespace TQServer::Server;
using Platform::JsonTable;

ClientTest::ClientTest() {
    m_intercept = [this](const Platform::HttpRequest&, Platform::HttpCallback answer) {
        m_unanswered.push_back(std::move(answer));
        return true;
    };
    BeforeEveryStart([] {
        Engine::State<Platform::Preferences>().SetString("authPlayerId", PLAYER_ID);
        Engine::State<Platform::ProtectedStorage>().Set("authCreationKey", SIGNING_KEY);
    });
}

// m_heard is not cleared here, so a test that restarts the client still sees what was heard
// before.
void ClientTest::StartClient() {
    m_unanswered.clear();
    m_requests.clear();
    StartWithoutScene();
    const auto server = std::make_shared<Server>();
    Engine::Provide(server).Initialise(
        Spawn(R"({"components": {"GameServerInterface": {}}})").GetComponent<GameServerInterface>());
    TQCore::Vodevudu::InitialiseServerVodevudu(std::make_shared<TQServer::ServerService>(server, nullptr, nullptr));
}

void ClientTest::RestartClient() {
    Client().DoOnApplicationPause(true);
    Quit();
    StartClient();
}

// The callbacks can run after this method has returned, so they hold copies of the name. An answer
// with two hit IDs to a request named "a" is noted as "a finished 2", or as "a cache 2" when it
// comes from the cache.
void ClientTest::Queue(Request request, const std::string& name, int64_t cacheTimeout, float responseTimeout) {
    const auto hear = [this, name](const char* what) {
        return [=, this](const Response& answer) {
            m_heard.push_back(fmt::format("{} {} {}", name, what, answer->GetNumHitIDs()));
        };
    };
    const auto error = [this, name](const ErrorTable& table) {
        m_heard.push_back(fmt::format("{} error {}", name, ErrorCode(table)));
    };
    Client().QueueRequest(std::move(request), {error, hear("finished"), hear("cache")}, cacheTimeout, responseTimeout);
}

void ClientTest::Answer(int status, std::string body) {
    ASSERT_FALSE(m_unanswered.empty()) << "nothing was sent";
    // The callback leaves the queue only after it has run; the steps then let the client act on
    // the answer.
    m_unanswered.front()({.status = status, .body = std::move(body)});
    m_unanswered.pop_front();
    Step(2);
}

// The inner JSON goes in as a string, not as a table: {"a":1} becomes {"response":"{\"a\":1}"}.
std::string ClientTest::Wrapped(const std::string& inner) {
    return Platform::WriteJson(JsonTable{{"response", inner}});
}

std::string ClientTest::Success(const std::string& resources) {
    return Wrapped(R"({"status": {"code": 200}, "resources": )" + resources + "}");
}

std::string ClientTest::LevelAnswer(const std::string& scene, int updatedOn) {
    const JsonTable level{
        {"object_id", "l1"}, {"object_type", "trackmire_level"}, {"client_id", scene}, {"updated_on", updatedOn}};
    return Success(Platform::WriteJson(JsonTable{{"hits", JsonTable{{"l1", level}}}, {"order", nullptr}}));
}

// Gives the client_id that LevelAnswer put in, or an empty string when the level is not in the
// cache.
std::string ClientTest::CachedScene(std::string_view id) {
    const auto level = Client().GetObjectFromCache<GameRequests::Level>(id);
    return level ? level->clientId : "";
}

JsonTable ClientTest::Payload(const Platform::HttpRequest& request) {
    if (request.method != "GET") return *Platform::ParseJson(request.body).If<JsonTable>();
    JsonTable payload;
    // Named so that it outlives the loop, which walks what it holds. Values from a query are
    // strings, where a body keeps its JSON types.
    const auto query = Platform::ParseQuery(Platform::Url::Parse(request.url)->query);
    for (const auto& [name, value] : *query) payload.Set(name, value);
    return payload;
}

bool ClientTest::IsSignedWith(const Platform::HttpRequest& request, std::string_view key) {
    const JsonTable payload = Payload(request);
    // The digest is taken over the text of request_data as it was sent; parsing and writing it
    // again could change the bytes.
    const std::string digest = Platform::HmacSha256(key, *payload.At("request_data").If<std::string>());
    return payload.At("request_data_hash") == Platform::Json(Platform::EncodeBase64(digest));
}

}  // namespace Testing
