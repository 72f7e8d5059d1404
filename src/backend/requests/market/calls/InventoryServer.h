#pragma once

#include "backend/requests/BaseServer.h"
#include "backend/requests/market/records/InventoryCategory.h"
#include "backend/requests/market/records/InventoryGroup.h"
#include "backend/requests/market/records/InventoryItem.h"
#include "backend/requests/market/records/ItemRarity.h"

namespace TQServer::Requests {

/// Fetches the item catalogue and the player's inventory.
class InventoryServer : public BaseServer {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;

    /// Implemented by a class that also derives from Engine::Tracked.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void InventorySuccess(const Server::Response& handler) = 0;
        virtual void InventoryCacheSuccess(const Server::Response& handler) = 0;
        virtual void FailedInventory() = 0;
        /// For a cached answer and for the fresh one. A hit that is no item leaves a null in its place.
        virtual void SetInventoryItems(const List<InventoryItem>& items, const List<InventoryGroup>& groups,
                                       const List<InventoryCategory>& categories, const List<ItemRarity>& rarities) = 0;
        virtual void FailedInventoryItems() = 0;
    };

    explicit InventoryServer(Engine::Handle<IDelegate> delegate);

    void GetInventoryItems(int32_t cacheTimeOut) const;
    void GetInventory(int32_t cacheTimeOut) const;

private:
    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQServer::Requests
