/*
 * Pairs the type names of the framework's records with their classes. Each call stores a function
 * that makes the class and creates one instance to enter its key mappings. After that the factory
 * can turn a table with one of these names into the right document. Running this again changes
 * nothing, because a known name is skipped.
 */
#include "backend/requests/RecordTypes.h"

#include "backend/objects/ServerObjectFactory.h"
#include "backend/requests/consent/GDPRConsentRecord.h"
#include "backend/requests/crosspromotion/CrossPromotionAd.h"
#include "backend/requests/crosspromotion/CrossPromotionLocationInfo.h"
#include "backend/requests/market/records/Bank.h"
#include "backend/requests/market/records/Currency.h"
#include "backend/requests/market/records/Inventory.h"
#include "backend/requests/market/records/InventoryCategory.h"
#include "backend/requests/market/records/InventoryGroup.h"
#include "backend/requests/market/records/InventoryItem.h"
#include "backend/requests/market/records/ItemRarity.h"
#include "backend/requests/market/records/MutationHistoryData.h"
#include "backend/requests/market/records/PurchaseRule.h"
#include "backend/requests/player/Player.h"
#include "backend/requests/xpromo/XPromoCreative.h"
#include "backend/requests/xpromo/XPromoStruct.h"

namespace TQServer::Requests {

void RegisterRecordTypes() {
    using Factory = Server::ServerObjectFactory;
    // The first registration of a name wins, so another class can only take over a name from this
    // list if it is registered before this runs.
    Factory::RegisterType<Player>("player");
    Factory::RegisterType<Bank>("bank");
    Factory::RegisterType<Currency>("currency");
    Factory::RegisterType<InventoryItem>("inventory_item");
    // The text has to match the backend's "object_type" and not the class name. A table with a
    // name that is not registered parses to null.
    Factory::RegisterType<Inventory>("base_inventory");
    Factory::RegisterType<InventoryGroup>("inventory_group");
    Factory::RegisterType<InventoryCategory>("inventory_item_category");
    Factory::RegisterType<PurchaseRule>("purchase_rule");
    Factory::RegisterType<ItemRarity>("item_rarity");
    Factory::RegisterType<MutationHistoryData>("mutation_history_data");
    Factory::RegisterType<CrossPromotionAd>("cross_promotion_ad");
    Factory::RegisterType<CrossPromotionLocationInfo>("cross_promotion_location");
    Factory::RegisterType<XPromoStruct>("xpromo_struct");
    Factory::RegisterType<XPromoCreative>("xpromo_creative");
    // The names also work in reverse: Initialise looks up the class here to fill objectType, so
    // changing a name changes what new documents carry.
    Factory::RegisterType<GDPRConsentRecord>("gdpr_consent_record");
}

}  // namespace TQServer::Requests
