#pragma once

#include <list>
#include <map>
#include <string_view>

#include "backend/requests/market/journal/Mutation.h"
#include "core/facade/access/server/QueueCallbacks.h"
#include "engine/scene/lifetime/Handle.h"

namespace TQMarket::Market {

/// The economy journal. Every change to a balance is a numbered entry, kept in the preferences and uploaded with every
/// batch until the backend confirms it. The backend applies each number once, so an entry that may have reached it is
/// never changed, and its number never used again.
class MutationHistoryManager : public Engine::Tracked {
public:
    using ObjectType = Market::ObjectType;
    using Mutation = Market::Mutation;

    static constexpr auto MUTATION_INDEX = "transhist_transaction_id";
    static constexpr auto LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr auto TRANSACTION = "transhist_transaction_";
    static constexpr auto TYPE_TRANSACTION = "transaction";
    static constexpr auto CONFIRMED_BALANCES = "transhist_confirmed_balances";
    static constexpr int32_t DEFAULT_TIMEOUT = 10000;
    static constexpr int32_t DEFAULT_POSITIVE_MUTATIONS_COUNT = 10;

    MutationHistoryManager() = default;
    MutationHistoryManager(const MutationHistoryManager&) = delete;
    MutationHistoryManager& operator=(const MutationHistoryManager&) = delete;

    /// Reads the limits from the settings, loads what is pending and uploads it.
    void Initialise();
    /// Decodes the pending entries and the confirmed balances as they are stored, so that a damaged one is mended from
    /// the save before while that still holds a good copy. The app calls it before anything can be saved.
    static void DecodeSavedTexts();

    /// False for an amount of 0, or when a cap refuses the change.
    bool DoBankTransaction(const std::string& currencyCode, int32_t amount);
    bool DoInventoryTransaction(const std::string& itemCode, int32_t amount);
    bool AddMutation(ObjectType kind, const std::string& type, const std::string& key, int32_t amount,
                     const std::optional<std::string>& description);

    /// The sum of a key's pending entries. The first two are cached.
    int32_t GetBankMutation(const std::string& currencyCode) { return CachedSum(currencyCode, ObjectType::BANK); }
    int32_t GetInventoryMutation(const std::string& itemCode) { return CachedSum(itemCode, ObjectType::INVENTORY); }
    int32_t GetInventoryItemBalance(const std::string& itemCode) const { return m_inventory.Sum(itemCode); }
    int32_t CalculateMutation(const std::string& key, ObjectType kind);

    /// A cap is a floor: while offline, a change must leave the pending sum above it. 0 stands for none.
    int32_t GetMutationCap(const std::string& key, ObjectType kind);
    void SetMutationCap(const std::string& key, ObjectType kind, int32_t cap);

    /// Uploads all that is pending, if that is due or forced.
    void RequestSendToServer(bool force);
    /// Drops the entries up to a confirmed index, which can neither go back nor pass the last entry.
    void ClearQueue(int32_t index);
    /// A new player's record on the backend starts empty. What the backend had confirmed to the player before is
    /// entered again, so that the new record comes up to the balances that the install knows.
    void CarryOverConfirmedBalances();

private:
    /// All of one kind, by currency or item code.
    struct Ledger {
        int32_t Sum(const std::string& key) const;

        /// Its member among the stored confirmed balances.
        std::string_view name;
        std::map<std::string, std::list<Mutation>> mutationTree;
        std::map<std::string, int32_t> mutationValue;
        std::map<std::string, int32_t> capTree;
        /// The sums of the entries that the backend has confirmed to the current player.
        std::map<std::string, int32_t> confirmed;
    };

    Ledger& LedgerOf(ObjectType kind) { return kind == ObjectType::BANK ? m_bank : m_inventory; }
    int32_t CachedSum(const std::string& key, ObjectType kind);

    void Load();
    void LoadConfirmed();
    void StoreConfirmed() const;
    Mutation& AddToTree(Mutation entry);
    bool CapRefuses(const Mutation& change);
    bool CanMerge(const Mutation& change) const;
    void Merge(const Mutation& change);
    void Append(Mutation change);
    void CheckUploadDue(int32_t amount);

    std::vector<Mutation> PendingEntries() const;
    void SendPartialOnlineDataSuccessCallback(const TQServer::Server::Response& handler);

    Ledger m_bank{.name = "bank"};
    Ledger m_inventory{.name = "inventory"};
    /// The newest entry, for as long as a change may be merged into it.
    Mutation* m_lastMutation = nullptr;
    /// The highest index that the backend has confirmed.
    int32_t m_lastMutationIndexSent = 0;
    /// The index of the next entry.
    int32_t m_currentMutationIndex = 1;

    /// When the last upload started, in epoch milliseconds.
    int64_t m_timeStamp = 0;
    bool m_canSendToServer = false;
    /// New entries since an upload last became due.
    int32_t m_positiveMutationCount = 0;
    int32_t m_timeOutMax = DEFAULT_TIMEOUT;
    int32_t m_mutationCountMax = DEFAULT_POSITIVE_MUTATIONS_COUNT;
};

}  // namespace TQMarket::Market
