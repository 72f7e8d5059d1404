#include <algorithm>
#include <map>

#include "local_backend/endpoints/Endpoints.h"

namespace LocalBackend {
namespace {

using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

Record BankOf(Call& call) {
    return call.store.Load("bank_" + call.playerId, "bank", {{"balances", JsonTable{}}});
}

Record InventoryOf(Call& call) {
    return call.store.Load("inventory_" + call.playerId, "base_inventory",
                           {{"balances", JsonTable{}}, {"player_id", call.playerId}});
}

Record JournalOf(Call& call) {
    return call.store.Load("journal_" + call.playerId, "mutation_history_data", {{"current_mutation_index", 0}});
}

/// The entries by rising index. Of two with one index, the first counts.
std::map<int32_t, const Json*> InOrder(const JsonList& queue) {
    std::map<int32_t, const Json*> entries;
    for (const Json& entry : queue) entries.emplace(Required<int32_t>(entry, "mutation_index"), &entry);
    return entries;
}

/// The change has already happened in the game, and a refusal would hold up all that follow it. So a balance may go
/// negative, and stops at the ends of its range.
void AddToBalance(Record& holdings, const std::string& code, int32_t amount) {
    Json& balance = holdings.Field<JsonTable>("balances").FindOrAdd(code);
    balance = static_cast<int32_t>(std::clamp<int64_t>(balance.Integer().value_or(0) + amount, INT32_MIN, INT32_MAX));
}

void ApplyEntry(const Json& entry, Record& bank, Record& inventory) {
    const std::string& type = Required<std::string>(entry, "object_type");
    const Json parameters = Required<JsonTable>(entry, "parameters");
    const int32_t amount = Required<int32_t>(parameters, "amount");
    if (type == bank.type) return AddToBalance(bank, Required<std::string>(parameters, "currency_code"), amount);
    if (type == inventory.type) return AddToBalance(inventory, Required<std::string>(parameters, "item_code"), amount);
    throw Refusal(StatusCode::BAD_REQUEST, "Wrong kind of value: object_type");
}

}  // namespace

Answer GetBank(Call& call) {
    return {.hits = {call.store.Publish(BankOf(call))}};
}

Answer GetInventory(Call& call) {
    return {.hits = {call.store.Publish(InventoryOf(call))}};
}

// The game sends every entry again until it hears it confirmed, so those up to the highest applied index are skipped.
Answer ApplyJournal(Call& call) {
    Record journal = JournalOf(call);
    Record bank = BankOf(call);
    Record inventory = InventoryOf(call);

    auto& applied = journal.Field<int32_t>("current_mutation_index");
    for (const auto& [index, entry] : InOrder(Required<JsonList>(call.arguments, "queue"))) {
        if (index <= applied) continue;
        ApplyEntry(*entry, bank, inventory);
        applied = index;
    }

    Answer answer{.hits = {call.store.Publish(journal)}};
    const auto* wanted = Optional<JsonList>(call.arguments, "returned_object_types");
    for (const Record* holdings : {&bank, &inventory}) {
        JsonTable document = call.store.Publish(*holdings);
        if (wanted && std::ranges::count(*wanted, Json(holdings->type)) > 0)
            answer.helpers.push_back(std::move(document));
    }
    return answer;
}

}  // namespace LocalBackend
