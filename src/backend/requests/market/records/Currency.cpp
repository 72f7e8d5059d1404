/*
 * Ties the keys of a currency record to its fields, after the base document's own. The entries of
 * purchase_rules are held as shared PurchaseRule objects, which map their own keys.
 */
#include "backend/requests/market/records/Currency.h"

#include "backend/objects/AddMapping.h"

namespace TQServer::Requests {

void Currency::AddMappings() {
    ServerObjectDocument::AddMappings();
    AddMapping("purchase_rules", &Currency::purchaseRules);
    AddMapping("name", &Currency::name);
    AddMapping("plural", &Currency::plural);
    AddMapping("code", &Currency::code);
    AddMapping("gifted_at_registration", &Currency::giftedAtRegistration);
    AddMapping("image_url", &Currency::imageUrl);
}

}  // namespace TQServer::Requests
