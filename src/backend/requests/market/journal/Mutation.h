#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TQMarket::Market {

/// The numbers are stored.
enum class ObjectType { BANK = 0, INVENTORY = 1 };

/// An entry of the economy journal: one change to a currency balance or an item quantity.
struct Mutation {
    /// Null for a text that is no entry, or whose type is empty.
    static std::optional<Mutation> FromJson(std::string_view text);
    /// The stored form, in which a missing description becomes an empty one.
    std::string ToJson() const;

    /// From 1 upward, and never used twice.
    int32_t mutationIndex = 0;
    int32_t amount = 0;
    std::string type;
    std::optional<std::string> description;
    ObjectType objectType = ObjectType::BANK;
    /// The code of the currency or item.
    std::string objectKey;
};

/// Sums of amounts are made in 64 bits, and stop at the ends of the range that balances have.
int32_t SaturateAmount(int64_t sum);

}  // namespace TQMarket::Market
