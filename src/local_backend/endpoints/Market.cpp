#include "local_backend/endpoints/Endpoints.h"

namespace LocalBackend {
namespace {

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

}  // namespace

Answer GetBank(Call& call) {
    return {.hits = {call.store.Publish(BankOf(call))}};
}

Answer GetInventory(Call& call) {
    return {.hits = {call.store.Publish(InventoryOf(call))}};
}

// Applies no entry and so confirms none: the game keeps them all pending, and its balances stay right.
Answer ApplyJournal(Call& call) {
    return {.hits = {call.store.Publish(JournalOf(call))},
            .helpers = {call.store.Publish(BankOf(call)), call.store.Publish(InventoryOf(call))}};
}

}  // namespace LocalBackend
