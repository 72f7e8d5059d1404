#pragma once

#include "backend/requests/BaseOptions.h"
#include "backend/requests/market/journal/Mutation.h"

namespace TQServer::Requests::PartialOnlineData {

inline constexpr auto BANK_OBJECT = "bank";
inline constexpr auto INVENTORY_OBJECT = "base_inventory";

class PartialOnlineDataOptions : public BaseOptions {
public:
    /// `returnedTypes` names the player's records that the answer is to bring along.
    PartialOnlineDataOptions(std::vector<TQMarket::Market::Mutation> data,
                             std::optional<std::vector<std::string>> returnedTypes)
        : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}

    void UpdateArgs(Platform::JsonTable& args) const override;

private:
    std::vector<TQMarket::Market::Mutation> m_data;
    std::optional<std::vector<std::string>> m_returnedTypes;
};

/// Uploads journal entries. The answer's first hit is a `MutationHistoryData`.
void SendPartialOnlineData(const PartialOnlineDataOptions& options, Server::QueueCallbacks callbacks);

}  // namespace TQServer::Requests::PartialOnlineData
