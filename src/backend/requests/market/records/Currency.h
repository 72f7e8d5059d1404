#pragma once

#include "backend/requests/market/records/PurchaseRule.h"

namespace TQServer::Requests {

/// A soft currency that the backend knows.
class Currency : public ServerObjectDocument {
public:
    std::vector<std::shared_ptr<PurchaseRule>> purchaseRules;
    std::string name;
    std::string plural;
    /// The key of bank balances and journal entries.
    std::string code;
    int32_t giftedAtRegistration = 0;
    std::string imageUrl;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
