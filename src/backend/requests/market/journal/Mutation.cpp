/*
 * Converts journal entries to and from their stored text and limits sums to 32 bits. FromJson
 * refuses damaged text with an empty result instead of an exception, and the member names it reads
 * must match those that ToJson writes.
 */
#include "backend/requests/market/journal/Mutation.h"

#include "backend/client/wire/Members.h"

namespace TQMarket::Market {

using Platform::JsonTable;
using TQServer::Server::MemberOrEmpty;

std::optional<Mutation> Mutation::FromJson(std::string_view text) {
    Platform::Json json;
    try {
        json = Platform::ParseJson(text);
    } catch (const Platform::JsonError&) {
        return std::nullopt;
    }
    // Valid JSON can still be a number or a list, which is no entry.
    const auto* table = json.If<JsonTable>();
    if (!table) return std::nullopt;

    Mutation entry{.mutationIndex = MemberOrEmpty<int32_t>(*table, "mutationIndex"),
                   .amount = MemberOrEmpty<int32_t>(*table, "amount"),
                   .type = MemberOrEmpty<std::string>(*table, "type"),
                   .description = MemberOrEmpty<std::string>(*table, "description"),
                   .objectType = static_cast<ObjectType>(MemberOrEmpty<int32_t>(*table, "objectType")),
                   .objectKey = MemberOrEmpty<std::string>(*table, "objectKey")};
    // The cast above accepts numbers outside the enum. A stored objectType of 2 is refused here,
    // before it can be used to choose a ledger.
    const bool knownKind = entry.objectType == ObjectType::BANK || entry.objectType == ObjectType::INVENTORY;
    if (!knownKind || entry.type.empty()) return std::nullopt;
    return entry;
}

std::string Mutation::ToJson() const {
    return Platform::WriteJson(JsonTable{{"mutationIndex", mutationIndex},
                                         {"amount", amount},
                                         {"type", type},
                                         {"description", description.value_or("")},
                                         {"objectType", static_cast<int32_t>(objectType)},
                                         {"objectKey", objectKey}});
}

// Cuts off instead of wrapping round: 2147483647 + 1, summed in 64 bits, gives 2147483647.
int32_t SaturateAmount(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace TQMarket::Market
