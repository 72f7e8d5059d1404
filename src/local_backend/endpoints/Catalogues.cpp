/*
 * Answers with the game's asset files as dated documents. Each request reads its file again and
 * passes every document through Store::Publish, so that "updated_on" moves only when the content
 * does. A malformed file throws JsonError, which Backend::Handle answers as an internal error.
 */
#include "local_backend/LevelCatalogue.h"
#include "local_backend/endpoints/Endpoints.h"

namespace LocalBackend {
namespace {

using Platform::Json;
using Platform::JsonTable;

// The counterpart of Required for asset files: it throws JsonError and not Refusal, as the caller
// is not to blame. The result points into `value`, which must outlive it.
template <class T>
const T& Expect(const Json* value, const std::string& path, const char* what) {
    if (!value || !value->Is<T>()) throw Platform::JsonError(path + ".json: expected " + what);
    return *value->If<T>();
}

/// A text that begins with the path of the backend's content becomes an address on the backend that was asked, so that
/// a client fetches its content from where it fetched the catalogue.
Json WithContentAddresses(Json value, const std::string& origin) {
    // "/content/a.png" becomes the origin followed by "/content/a.png". Lists and tables are
    // walked to any depth, but the names of members stay as they are.
    if (auto* text = value.If<std::string>(); text && text->starts_with(Backend::CONTENT_PATH)) *text = origin + *text;
    if (auto* list = value.If<Platform::JsonList>()) {
        for (Json& entry : *list) entry = WithContentAddresses(std::move(entry), origin);
    }
    if (auto* table = value.If<JsonTable>()) {
        for (auto& [name, member] : *table) member = WithContentAddresses(std::move(member), origin);
    }
    return value;
}

/// Serves a file of the form {"hits": [document...], "helpers": [document...]}.
Answer ServeCatalogue(Call& call, const std::string& path) {
    // Addresses are filled in before publishing, so they are part of the stored fields. Asking
    // through another origin thus counts as a change and raises "updated_on" for the documents
    // that hold such addresses.
    const Json catalogue = WithContentAddresses(call.data.Document(path), call.request.origin);
    const auto publish = [&](const char* list) {
        std::vector<JsonTable> documents;
        for (const Json& entry : Expect<Platform::JsonList>(catalogue.Find(list), path, "lists of hits and helpers")) {
            // Braced initialisers run from left to right, so an entry without an id or type is
            // refused before its table is dereferenced. The whole entry becomes the fields, those
            // two members included.
            documents.push_back(call.store.Publish(
                {Expect<std::string>(entry.Find("object_id"), path, "an object_id"),
                 Expect<std::string>(entry.Find("object_type"), path, "an object_type"), *entry.If<JsonTable>()}));
        }
        return documents;
    };
    // Both lists must be present in the file, though either may be empty.
    return {.hits = publish("hits"), .helpers = publish("helpers")};
}

}  // namespace

Answer GetSettings(Call& call) {
    const std::string path = "Configs/GameSettings";
    const Json settings = call.data.Document(path);
    // The whole file is one document under a fixed id, given as a helper with no hits.
    return {.helpers = {call.store.Publish({"settings", "game", Expect<JsonTable>(&settings, path, "a table")})}};
}

Answer GetLevels(Call& call) {
    const LevelCatalogue catalogue = LevelCatalogue::Read(call.data);
    // The order goes among the helpers and the levels among the hits. Its ids match those of the
    // levels, as one Read made both.
    Answer answer{.helpers = {call.store.Publish(catalogue.order)}};
    for (const Record& level : catalogue.levels) answer.hits.push_back(call.store.Publish(level));
    return answer;
}

Answer GetCurrencies(Call& call) {
    return ServeCatalogue(call, "Backend/Currencies");
}

Answer GetInventoryItems(Call& call) {
    return ServeCatalogue(call, "Backend/InventoryItems");
}

Answer GetCrossPromotion(Call& call) {
    return ServeCatalogue(call, "Backend/CrossPromotion");
}

// The query is not consulted, so what it asks for does not narrow the ads returned.
Answer QueryPromotionAds(Call& call) {
    return ServeCatalogue(call, "Backend/PromotionAds");
}

}  // namespace LocalBackend
