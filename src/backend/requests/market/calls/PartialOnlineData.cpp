/*
 * Turns journal entries into the body of the upload request. SendPartialOnlineData submits the
 * options, whose UpdateArgs adds the queue to the common arguments.
 */
#include "backend/requests/market/calls/PartialOnlineData.h"

namespace TQServer::Requests::PartialOnlineData {
namespace {

using Platform::Json;
using Platform::JsonList;
using Platform::JsonTable;

// The object type picks the name of the key field: a bank entry for "gold" carries
// "currency_code": "gold", an inventory entry "item_code".
JsonTable WireForm(const TQMarket::Market::Mutation& entry) {
    const bool bank = entry.objectType == TQMarket::Market::ObjectType::BANK;
    return {{"mutation_index", entry.mutationIndex},
            {"object_type", bank ? BANK_OBJECT : INVENTORY_OBJECT},
            {"parameters", JsonTable{{"type", entry.type},
                                     {"amount", entry.amount},
                                     {"description", entry.description ? Json(*entry.description) : Json()},
                                     {bank ? "currency_code" : "item_code", entry.objectKey}}}};
}

}  // namespace

void PartialOnlineDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    JsonList queue;
    // Keeps the order of m_data, so the caller must pass the entries as they are to be applied.
    for (const auto& entry : m_data) queue.emplace_back(WireForm(entry));
    args.Set("queue", std::move(queue));
    // Without a list the argument is left out, which differs from sending an empty one.
    if (m_returnedTypes) args.Set("returned_object_types", JsonList(m_returnedTypes->begin(), m_returnedTypes->end()));
}

void SendPartialOnlineData(const PartialOnlineDataOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "POST", .endpoint = "partial-online-data"}, options, std::move(callbacks));
}

}  // namespace TQServer::Requests::PartialOnlineData
