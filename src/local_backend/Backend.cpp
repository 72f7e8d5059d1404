#include "local_backend/Backend.h"

#include <map>

#include "local_backend/endpoints/Endpoints.h"
#include "platform/data/Encoding.h"
#include "platform/data/Hashing.h"
#include "platform/diagnostics/Log.h"

namespace LocalBackend {
namespace {

using Platform::HttpResponse;

enum class Access {
    Anyone,
    Signed,
    /// The route's path is followed by a player's id, who must be the one who signed.
    SignedByNamedPlayer,
};

enum class Repeat {
    /// The request changes nothing, or nothing that a second time would change again.
    AnsweredAnew,
    /// A repeat is given the first answer and changes nothing.
    AnsweredAsBefore,
};

struct Route {
    std::string_view method;
    std::string_view path;
    Answer (*endpoint)(Call&);
    Access access = Access::Signed;
    Repeat repeat = Repeat::AnsweredAnew;
};

// A repeated creation makes a player nobody uses, and is not answered with the first one's key, as no signature shows
// that it comes from who asked first.
constexpr Route ROUTES[] = {
    {"POST", "/users", CreatePlayer, Access::Anyone},
    {"GET", "/users/", GetPlayer, Access::SignedByNamedPlayer},
    {"PUT", "/users/", UpdatePlayer, Access::SignedByNamedPlayer, Repeat::AnsweredAsBefore},
    {"POST", "/users/facebook-authenticate", LinkSocialAccount, Access::Signed, Repeat::AnsweredAsBefore},
    {"PUT", "/gdpr/consent", UpdateConsent, Access::Signed, Repeat::AnsweredAsBefore},
    {"GET", "/games-settings", GetSettings},
    {"GET", "/trackmire/levels", GetLevels},
    {"GET", "/currencies", GetCurrencies},
    {"GET", "/inventory-items", GetInventoryItems},
    {"GET", "/cross-promotion", GetCrossPromotion},
    {"GET", "/xpromo/query", QueryPromotionAds},
    {"GET", "/bank", GetBank},
    {"GET", "/inventory", GetInventory},
    {"POST", "/partial-online-data", ApplyJournal, Access::Signed, Repeat::AnsweredAsBefore},
    {"POST", "/", UploadEventBatch, Access::Anyone, Repeat::AnsweredAsBefore},
    {"POST", "/analytics_events", RecordEvents, Access::Signed, Repeat::AnsweredAsBefore},
    {"POST", "/mopub-impressions", RecordImpression, Access::Signed, Repeat::AnsweredAsBefore},
};

const Route& FindRoute(std::string_view method, std::string_view path) {
    for (const Route& route : ROUTES) {
        const bool fits =
            route.access == Access::SignedByNamedPlayer ? path.starts_with(route.path) : path == route.path;
        if (fits && route.method == method) return route;
    }
    throw Refusal(StatusCode::NOT_FOUND, "No such endpoint");
}

void Authorise(Call& call, const Route& route, std::string_view path) {
    if (route.access == Access::Anyone) return;
    call.Authenticate();
    if (route.access == Access::SignedByNamedPlayer && path.substr(route.path.size()) != call.playerId) {
        throw Refusal(StatusCode::FORBIDDEN, "Signed by another player");
    }
}

HttpResponse ServeContent(const GameData& data, const std::string& name) {
    static const std::map<std::filesystem::path, std::string> TYPES = {
        {".png", "image/png"},   {".jpg", "image/jpeg"}, {".mp4", "video/mp4"},
        {".webm", "video/webm"}, {".html", "text/html"}, {".json", "application/json"},
    };
    const std::filesystem::path path = "Content/" + name;
    std::optional<std::string> bytes = data.File(path);
    if (!bytes) throw Refusal(StatusCode::NOT_FOUND, "No such file");
    const auto type = TYPES.find(path.extension());
    return {.status = Code(StatusCode::REQUEST_SUCCESS),
            .body = std::move(*bytes),
            .contentType = type == TYPES.end() ? "application/octet-stream" : type->second};
}

RememberedAnswer Remembered(const Answer& answer) {
    return {Code(answer.status), answer.Resources()};
}

// A client sends a request again when its answer was lost, and may do so after a restart, so the memory is not bounded
// by time. A client signs a request once, so that a repeat has the same signed text; only the envelope's time is new.
RememberedAnswer AnswerOnce(Call& call, const Route& route, const std::string& path) {
    Authorise(call, route, path);
    if (route.repeat == Repeat::AnsweredAnew) return Remembered(route.endpoint(call));

    const std::string& text = call.playerId.empty() ? call.request.body : call.signedText;
    const std::string request =
        Platform::EncodeHex(Platform::Sha256(call.request.method + ' ' + path + '\n' + call.playerId + '\n' + text));
    if (auto earlier = call.store.AnswerTo(request)) return std::move(*earlier);
    RememberedAnswer answer = Remembered(route.endpoint(call));
    call.store.RememberAnswer(request, call.playerId, answer);
    return answer;
}

}  // namespace

Backend::Backend(std::filesystem::path dataFolder, std::vector<std::filesystem::path> assetFolders)
    : m_dataFolder(std::move(dataFolder)), m_data(std::move(assetFolders)) {}

Backend::~Backend() = default;

HttpResponse Backend::Handle(const Incoming& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        return ErrorEnvelope(Code(refusal.status), refusal.what());
    } catch (const std::exception& error) {
        Platform::Log::Error("The backend failed to answer: {}", error.what());
        return ErrorEnvelope(Code(StatusCode::INTERNAL_ERROR), "Internal error");
    }
}

HttpResponse Backend::Dispatch(const Incoming& request) {
    if (request.path.size() + request.query.size() + request.body.size() > MAX_REQUEST_BYTES) {
        throw Refusal(StatusCode::TOO_LARGE, "The request is too large");
    }
    const std::optional<std::string> path = Platform::PercentDecode(request.path);
    if (!path) throw Refusal(StatusCode::BAD_REQUEST, "Malformed path");
    if (request.method == "GET" && path->starts_with(Backend::CONTENT_PATH)) {
        return ServeContent(m_data, path->substr(Backend::CONTENT_PATH.size()));
    }
    const Route& route = FindRoute(request.method, *path);

    const std::scoped_lock lock(m_storeMutex);
    if (!m_store) m_store = std::make_unique<Store>(m_dataFolder);
    Call call{request, *m_store, m_data};
    RememberedAnswer answer;
    m_store->Transact(request.epochMilliseconds, [&] { answer = AnswerOnce(call, route, *path); });
    return SuccessEnvelope(answer.status, answer.resources, request.epochMilliseconds);
}

}  // namespace LocalBackend
