/*
 * Builds the table of readers, each a function that says whether some bytes were accepted,
 * together with samples to start from. Most samples are made rather than written out: the
 * constructor signs calls, sends them to a local backend and derives responses, their inner
 * answers and cache files from what comes back. The readers run inside one set of surroundings, so
 * preferences and backend data carry over from one input to the next.
 */
#include "robustness/readers/Readers.h"

#include "backend/client/storage/CacheFiles.h"
#include "backend/client/storage/CacheSerializer.h"
#include "backend/client/wire/Envelope.h"
#include "backend/client/wire/JSON.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/objects/ServerObjectMappings.h"
#include "backend/requests/RecordTypes.h"
#include "backend/requests/levels/Level.h"
#include "backend/requests/levels/LevelOrder.h"
#include "core/json/JsonSerializer.h"
#include "crosspromotion/html/OrlindeMessage.h"
#include "game/BucketGameplay.h"
#include "platform/data/Binary.h"
#include "platform/storage/Preferences.h"
#include "robustness/readers/SigningClient.h"
#include "support/Folders.h"

using namespace Trackmire;

namespace Testing {
namespace {

using namespace Platform;
using namespace TQServer::Server;
namespace SaveCodec = TQCore::Utils::JsonSerializer;

// The first covers exponents, an integer beyond 32 bits, the literals, escapes, a surrogate pair
// and raw UTF-8; the second is a bare number with no object around it.
const std::vector<std::string> JSON_SAMPLES = {
    R"({"a": [1, -2.5e3, 12345678901, true, false, null], "b": {"c": "\"\\\n\u00e9\ud83d\ude00 é"}, "d": []})", "-0.5"};

// Turns one exception type into a refusal. An exception of another type passes through to the
// caller, where it counts as a fault.
template <class Refusal>
bool Accepts(const auto& read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

bool ReadAssetJson(std::string_view text) {
    Json value;
    if (!Accepts<JsonError>([&] { value = ParseJson(text); })) return false;
    // Outside Accepts() on purpose: whatever was parsed must be written in a form that parses
    // again, so a JsonError here is a fault and not a refusal.
    ParseJson(WriteJson(value));
    return true;
}

bool ReadSavedJson(std::string_view text) {
    bool success = false;
    // This decoder can refuse in two ways, by throwing or by the flag. The flag is read last,
    // after the decoder has set it.
    return Accepts<JsonError>([&] { SaveCodec::JsonEncode(SaveCodec::JsonDecode(text, success)); }) && success;
}

bool ReadWireJson(std::string_view text) {
    bool success = false;
    // Here the flag is the one way to refuse, so an exception is a fault. The result is encoded
    // even after a failed decode, so that must work too.
    JSON::JsonEncode(JSON::JsonDecode(text, success));
    return success;
}

ServerCache EmptyCache() {
    // The same fixed time that SigningClient::Send() gives to the backend.
    return ServerCache([] { return SigningClient::NOW; });
}

/// Keeps what the answer holds, as the client does, in the form that it would have on disk.
bool ReadResponse(std::string_view body, CacheSerializer& kept) {
    Envelope envelope = Envelope::Open({.status = 200, .Text = std::string(body)});
    ServerCache cache = EmptyCache();
    // An envelope with an error is refused before its resources are moved out.
    return !envelope.error && Accepts<ServerObjectError>([&] {
        ResponseObjectHandler answer(std::move(envelope.resources), cache);
        // The hits are dropped; asking for them is what runs the conversion.
        answer.GetHits<ResponseObjectHandler::Document>();
        kept.cacheRequests.Set("request", answer.PrepareForSerialize());
        for (const auto& [id, item] : cache.CachedObjects()) {
            auto& record = *cache.GetDocument(id);
            const auto type = ServerObjectFactory::GetObjectType(typeid(record));
            kept.cacheObjects.Set(id, JsonTable{{"type", type.value()}, {"fields", record.WriteDiskForm()}});
        }
    });
}

bool ReadResponse(std::string_view body) {
    CacheSerializer kept;
    return ReadResponse(body, kept);
}

template <CacheSerializer (*Open)(std::string_view)>
bool ReadCache(std::string_view bytes) {
    return Accepts<std::runtime_error>([&] {
        // The records go into the cache first, because ReadResults() takes the cache that they
        // fill.
        const CacheSerializer root = Open(bytes);
        ServerCache cache = EmptyCache();
        for (const auto& [id, record] : root.ReadRecords()) cache.SetObject(id, record);
        root.ReadRequests();
        for (const auto& [key, answer] : root.ReadResults(cache))
            answer->template GetHits<ResponseObjectHandler::Document>();
    });
}

bool ReadBucket(std::string_view text) {
    // Overwrites the text of the previous input, so the bucket loads this one. What it loaded then
    // goes through a second bucket as server data. Nothing here catches an exception, and a
    // refusal shows as a bucket without data.
    Engine::State<Preferences>().SetString(BucketGameplay::BUCKET_KEY, std::string(text));
    BucketGameplay bucket;
    bucket.LoadFromDisk();
    BucketGameplay().HandleServerData(bucket.GetCompressedData());
    return !bucket.GetData().empty();
}

std::vector<std::string> BucketSamples() {
    BucketGameplay bucket;
    bucket.SetValue(BucketGameplay::GEMS, 120);
    bucket.SetValue(BucketGameplay::UNLOCKED_ITEMS, JsonList{"a", "b"});
    // Both the compressed and the plain form must load. In the plain one, a mutation hits the
    // values directly.
    return {SaveCodec::JsonEncode(bucket.GetCompressedData()), SaveCodec::JsonEncode(bucket.GetData())};
}

}  // namespace

struct Readers::Surroundings {
    Surroundings() {
        Engine::Provide(std::make_shared<Preferences>(folder.Path()));
        TQServer::Requests::RegisterRecordTypes();
        ServerObjectFactory::RegisterType<GameRequests::Level>("trackmire_level");
        ServerObjectFactory::RegisterType<GameRequests::LevelOrder>("level_order");
    }

    // Must stay the first member: the client and the Preferences are both given its path.
    TemporaryFolder folder;
    Engine::StateStore state;
    SigningClient client{folder.Path()};
};

Readers::Readers() : m_surroundings(std::make_unique<Surroundings>()) {
    // The readers below capture this reference. It points into the object that m_surroundings
    // owns, which is declared before m_readers and so outlives them.
    SigningClient& client = m_surroundings->client;
    std::vector<std::string> calls = client.SampleCalls(), requests, responses, answers, contents, containers;
    for (const std::string& call : calls) {
        requests.push_back(client.Sign(call));
        responses.push_back(client.Send(requests.back()).body);
        // The answer is JSON text held as a string inside the JSON of the response.
        answers.push_back(std::get<std::string>(ParseJson(responses.back()).Find("response")->Value()));
        CacheSerializer kept;
        ReadResponse(responses.back(), kept);
        // ReadResponse() fills the requests and the objects but not localCache, which gets its
        // entry by hand.
        kept.localCache.Set("saved", JsonTable{{"method", "GET"}, {"request_data", JsonTable{{"args", JsonTable{}}}}});
        contents.push_back(kept.ToBytes());
        containers.push_back(CacheFiles::Pack(kept));
    }

    // Few mutations get past a checksum, a signature or a second layer of quoting, so what lies behind has its own row.
    m_readers = {
        {"AssetJson", JSON_SAMPLES, ReadAssetJson},
        {"SavedJson", JSON_SAMPLES, ReadSavedJson},
        {"WireJson", JSON_SAMPLES, ReadWireJson},
        {"Response", responses, [](std::string_view body) { return ReadResponse(body); }},
        {"ResponseContent", answers,
         [](std::string_view answer) {
             // WriteJson() quotes the damaged answer into an intact envelope, so the damage
             // arrives at the inner text.
             return ReadResponse(WriteJson(JsonTable{{"response", std::string(answer)}}));
         }},
        {"CacheFile", containers, ReadCache<CacheFiles::Unpack>},
        {"CacheContent", contents, ReadCache<CacheSerializer::FromBytes>},
        {"Bucket", BucketSamples(), ReadBucket},
        {"WebViewMessage",
         {"orlinde://close?a=1&a=%20x+y&b=&c"},
         [](std::string_view text) { return !OrlindeMessage(text).scheme.empty(); }},
        {"BackendRequest", requests, [&client](std::string_view text) { return client.Send(text).status == 200; }},
        {"BackendArguments", calls,
         [&client](std::string_view call) { return client.Send(client.Sign(call)).status == 200; }},
    };
}

// Defaulted here because the unique_ptr can delete Surroundings only where that type is complete.
Readers::~Readers() = default;

}  // namespace Testing
