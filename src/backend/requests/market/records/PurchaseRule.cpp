/*
 * Binds the three keys of a rule and, unlike the document records, does not call the base
 * AddMappings.
 */
#include "backend/requests/market/records/PurchaseRule.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void PurchaseRule::AddMappings() {
    AddMapping("product_code", &PurchaseRule::productCode);
    AddMapping("multiplier", &PurchaseRule::multiplier);
    AddMapping("quantity", &PurchaseRule::quantity);
}

}  // namespace TQServer::Requests
