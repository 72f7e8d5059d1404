/*
 * Requests the item catalogue and the inventory through Economy and routes each outcome to the
 * delegate. The catalogue is unpacked into four typed lists, while the inventory answer is passed
 * on whole, with fresh and cached ones kept apart.
 */
#include "backend/requests/market/calls/InventoryServer.h"

#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/market/calls/Economy.h"
#include "backend/requests/market/records/Inventory.h"

namespace TQServer::Requests {

using Server::CacheSearchCriteria;

InventoryServer::InventoryServer(Engine::Handle<IDelegate> delegate)
    : BaseServer(typeid(InventoryServer)), m_delegate(std::move(delegate)) {}

void InventoryServer::GetInventoryItems(int32_t cacheTimeOut) const {
    // Holds a copy of the delegate handle and checks it on arrival. The same function serves the
    // cached and the fresh answer, so the delegate may be called twice for one request.
    const auto success = [delegate = m_delegate](const Server::Response& handler) {
        if (!delegate) return;
        // Items are the hits, and the other three kinds are helpers. This split must match the
        // criteria passed below.
        delegate->SetInventoryItems(handler->GetHits<InventoryItem>(), handler->GetHelperObjects<InventoryGroup>(),
                                    handler->GetHelperObjects<InventoryCategory>(),
                                    handler->GetHelperObjects<ItemRarity>());
    };
    Economy::GetInventoryItems(
        GroupOptions(cacheTimeOut), CacheSearchCriteria::Of<InventoryItem>(),
        {CacheSearchCriteria::Of<InventoryGroup>(), CacheSearchCriteria::Of<InventoryCategory>(),
         CacheSearchCriteria::Of<ItemRarity>()},
        {.error = Forward(m_delegate, &IDelegate::FailedInventoryItems), .finished = success, .cache = success});
}

void InventoryServer::GetInventory(int32_t cacheTimeOut) const {
    // Used for hits and helpers alike, which is why the receiver has to look for the inventory in
    // both.
    const auto inventories = CacheSearchCriteria::Of<Inventory>();
    Economy::GetInventory(GroupOptions(cacheTimeOut), inventories, {inventories},
                          {.error = Forward(m_delegate, &IDelegate::FailedInventory),
                           .finished = Forward(m_delegate, &IDelegate::InventorySuccess),
                           .cache = Forward(m_delegate, &IDelegate::InventoryCacheSuccess)});
}

}  // namespace TQServer::Requests
