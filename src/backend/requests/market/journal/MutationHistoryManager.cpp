/*
 * Keeps a journal of balance changes that survives restarts and uploads it until the backend
 * confirms it. A change is merged into the last entry or appended, stored under its own key, and
 * sent once a spend, the count or the time makes an upload due. The answer's index lets ClearQueue
 * move entries from the pending lists to the confirmed sums, which a new player receives as fresh
 * entries. Pending indices lie above m_lastMutationIndexSent and below m_currentMutationIndex.
 * m_lastMutation points into a ledger's list and must be dropped before its entry goes or is sent.
 */
#include "backend/requests/market/journal/MutationHistoryManager.h"

#include <algorithm>
#include <utility>

#include "backend/client/ServerEvents.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "backend/requests/market/MarketEvents.h"
#include "backend/requests/market/calls/PartialOnlineData.h"
#include "backend/requests/market/records/MutationHistoryData.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreSettings.h"
#include "core/facade/access/ServerAccess.h"
#include "engine/Engine.h"
#include "platform/device/Device.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Preferences.h"

namespace TQMarket::Market {
namespace {

Platform::Preferences& Store() {
    return Engine::State<Platform::Preferences>();
}

// One key for each entry, so a merge rewrites a single entry and a confirmation deletes it alone.
std::string EntryKey(int32_t index) {
    return MutationHistoryManager::TRANSACTION + std::to_string(index);
}

void StoreEntry(const Mutation& entry) {
    Store().SetString(EntryKey(entry.mutationIndex), entry.ToJson());
}

// The index that the next entry gets. It is at least 1, which also keeps the range of the clamp
// below valid.
int32_t StoredMutationIndex() {
    return std::max(Store().GetInt(MutationHistoryManager::MUTATION_INDEX, 1), 1);
}

// Held below the next index: with 5 as the next index, a stored 9 becomes 4, and nothing is
// pending.
int32_t StoredLastIndexSent(int32_t mutationIndex) {
    return std::clamp(Store().GetInt(MutationHistoryManager::LAST_MUTATION_INDEX), 0, mutationIndex - 1);
}

/// The pending entry; none when no copy of it decodes. One stored under another entry's number is damaged, or it
/// would be uploaded twice.
std::optional<Mutation> ReadEntry(int32_t index) {
    const auto decode = [index](std::string_view text) {
        std::optional<Mutation> entry = Mutation::FromJson(text);
        if (!entry || entry->mutationIndex != index) throw std::runtime_error("not the journal's entry");
        return std::move(*entry);
    };
    return Store().GetDecoded<Mutation>(EntryKey(index), decode);
}

// An empty table passes, since a ledger without confirmed sums is valid.
bool IsLedger(const Platform::Json& sums) {
    const auto* table = sums.If<Platform::JsonTable>();
    return table && std::ranges::all_of(*table, [](const auto& sum) { return sum.second.Integer().has_value(); });
}

/// The confirmed sums of each ledger by key; none when no copy decodes. A ledger that is no table of whole numbers is
/// damaged, or its sums would read as 0.
std::optional<Platform::Json> ReadConfirmed() {
    const auto decode = [](std::string_view text) {
        Platform::Json stored = Platform::ParseJson(text);
        const auto* ledgers = stored.If<Platform::JsonTable>();
        if (!ledgers) throw Platform::JsonError("not an object");
        if (!std::ranges::all_of(*ledgers, [](const auto& ledger) { return IsLedger(ledger.second); })) {
            throw Platform::JsonError("a ledger is not a table of whole numbers");
        }
        return stored;
    };
    return Store().GetDecoded<Platform::Json>(MutationHistoryManager::CONFIRMED_BALANCES, decode);
}

}  // namespace

void MutationHistoryManager::Initialise() {
    if (const auto limits = TQCore::CoreSettings::Current().mutationHistory) {
        // The settings can raise these limits above the defaults but not lower them.
        m_timeOutMax = std::max(limits->defaultTimeOut, DEFAULT_TIMEOUT);
        m_mutationCountMax = std::max(limits->defaultPositiveMutationsCount, DEFAULT_POSITIVE_MUTATIONS_COUNT);
    }
    Load();
    TQServer::Events::ServerEvents::Get().NewPlayer.Add(this, [this](const auto&) {
        // Comes before the forced request, so that the carried sums are part of this upload.
        CarryOverConfirmedBalances();
        // Nothing could be sent while there was no player.
        RequestSendToServer(true);
    });
    RequestSendToServer(true);
}

// Decodes the same texts as Load but drops the results and leaves the members as they are. The
// range of indices must stay equal to the one in Load.
void MutationHistoryManager::DecodeSavedTexts() {
    const int32_t mutationIndex = StoredMutationIndex();
    for (int32_t index = StoredLastIndexSent(mutationIndex) + 1; index < mutationIndex; ++index) ReadEntry(index);
    ReadConfirmed();
}

void MutationHistoryManager::Load() {
    m_currentMutationIndex = StoredMutationIndex();
    m_lastMutationIndexSent = StoredLastIndexSent(m_currentMutationIndex);
    // It points into the lists cleared below. Loaded entries may have been sent before the
    // restart, so nothing is merged into them either.
    m_lastMutation = nullptr;
    for (Ledger* ledger : {&m_bank, &m_inventory}) {
        ledger->mutationTree.clear();
        ledger->mutationValue.clear();
    }

    // With 3 as the last index sent and 7 as the next, this reads the entries 4, 5 and 6.
    for (int32_t index = m_lastMutationIndexSent + 1; index < m_currentMutationIndex; ++index) {
        // An entry that no copy decodes is skipped.
        if (auto entry = ReadEntry(index)) AddToTree(std::move(*entry));
    }
    LoadConfirmed();
}

void MutationHistoryManager::LoadConfirmed() {
    // Cleared before reading, so sums from an earlier load do not survive when nothing can be
    // decoded.
    for (Ledger* ledger : {&m_bank, &m_inventory}) ledger->confirmed.clear();
    const std::optional<Platform::Json> stored = ReadConfirmed();
    for (Ledger* ledger : {&m_bank, &m_inventory}) {
        const Platform::Json* member = stored ? stored->Find(ledger->name) : nullptr;
        const auto* sums = member ? member->If<Platform::JsonTable>() : nullptr;
        for (const auto& [key, sum] : sums ? *sums : Platform::JsonTable{}) {
            ledger->confirmed[key] = SaturateAmount(sum.Integer().value_or(0));
        }
    }
}

void MutationHistoryManager::StoreConfirmed() const {
    Platform::JsonTable stored;
    for (const Ledger* ledger : {&m_bank, &m_inventory}) {
        Platform::JsonTable sums;
        for (const auto& [key, sum] : ledger->confirmed) sums.Set(key, sum);
        stored.Set(std::string(ledger->name), std::move(sums));
    }
    Store().SetString(CONFIRMED_BALANCES, Platform::WriteJson(std::move(stored)));
}

Mutation& MutationHistoryManager::AddToTree(Mutation entry) {
    // The list is looked up before the move, which takes objectKey out of the entry.
    auto& entries = LedgerOf(entry.objectType).mutationTree[entry.objectKey];
    return entries.emplace_back(std::move(entry));
}

bool MutationHistoryManager::DoBankTransaction(const std::string& currencyCode, int32_t amount) {
    return amount != 0 && AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyCode, amount, std::nullopt);
}

bool MutationHistoryManager::DoInventoryTransaction(const std::string& itemCode, int32_t amount) {
    return amount != 0 && AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, itemCode, amount, std::nullopt);
}

// Gives false when the change was refused and nothing was recorded. The steps depend on their
// order: the entry must exist before the upload is judged due, and the cached sum must be new
// before listeners hear of the change.
bool MutationHistoryManager::AddMutation(ObjectType kind, const std::string& type, const std::string& key,
                                         int32_t amount, const std::optional<std::string>& description) {
    Mutation change{.amount = amount, .type = type, .description = description, .objectType = kind, .objectKey = key};
    const bool online = Engine::State<Platform::Device>().IsNetworkReachable();
    // The cap holds just while the network is unreachable, when changes cannot be uploaded.
    if (!online && CapRefuses(change)) return false;

    if (CanMerge(change)) {
        Merge(change);
    } else {
        Append(std::move(change));
    }
    // Sets the flag that the request below consumes. Offline it stays set, so the next change made
    // online can trigger the upload.
    CheckUploadDue(amount);
    if (online) RequestSendToServer(false);

    CalculateMutation(key, kind);
    if (kind == ObjectType::BANK) Events::MarketEvents::SendEventCurrencyUpdate();
    return true;
}

// A cap is a lower limit, and 0 means none. With a cap of -100 and a sum of -80, a change of -20
// is refused, because -100 is reached, while -19 passes.
bool MutationHistoryManager::CapRefuses(const Mutation& change) {
    const int32_t cap = GetMutationCap(change.objectKey, change.objectType);
    return cap != 0 && int64_t{CalculateMutation(change.objectKey, change.objectType)} + change.amount <= cap;
}

// Merges consecutive gains of one currency and type, which keeps the journal short. A sum beyond
// 32 bits gets a new entry instead of being cut: 2000000000 + 200000000 does not fit.
bool MutationHistoryManager::CanMerge(const Mutation& change) const {
    const Mutation* last = m_lastMutation;
    return last && change.objectType == ObjectType::BANK && change.amount >= 0 &&
           last->objectType == ObjectType::BANK && last->objectKey == change.objectKey && last->type == change.type &&
           std::in_range<int32_t>(int64_t{last->amount} + change.amount);
}

// Requires CanMerge. The entry keeps its index and the count of entries stays the same. The
// description can be dereferenced because Append gives one to bank entries: "none" merged with a
// missing one becomes "none;".
void MutationHistoryManager::Merge(const Mutation& change) {
    m_lastMutation->amount += change.amount;
    *m_lastMutation->description += ";" + change.description.value_or("");
    StoreEntry(*m_lastMutation);
}

void MutationHistoryManager::Append(Mutation change) {
    change.mutationIndex = m_currentMutationIndex++;
    // Merge relies on this text being there. It is set before the entry is stored, so the stored
    // and the loaded form agree.
    if (change.objectType == ObjectType::BANK && !change.description) change.description = "none";
    StoreEntry(change);
    // Written after the entry, because this counter is what makes Load look for it.
    Store().SetInt(MUTATION_INDEX, m_currentMutationIndex);
    // The move empties the change, so it comes after the last use. The pointer stays valid while
    // entries are added behind it or removed before it.
    m_lastMutation = &AddToTree(std::move(change));
    ++m_positiveMutationCount;
}

// An upload falls due on a negative amount, on a full count or when the time has run out. With a
// limit of 10, the tenth appended entry is enough.
void MutationHistoryManager::CheckUploadDue(int32_t amount) {
    const bool timedOut = Engine::Time::EpochMilliseconds() - m_timeStamp > m_timeOutMax;
    if (amount >= 0 && m_positiveMutationCount < m_mutationCountMax && !timedOut) return;
    m_positiveMutationCount = 0;
    m_canSendToServer = true;
    // Closes the entry, so the next gain starts a new one and a spend is not merged with what
    // follows.
    m_lastMutation = nullptr;
}

int32_t MutationHistoryManager::Ledger::Sum(const std::string& key) const {
    const auto entries = mutationTree.find(key);
    if (entries == mutationTree.end()) return 0;
    // Summed in 64 bits and cut once at the end. Cutting at each step would make 2147483647 + 10 -
    // 10 come out 10 too low.
    int64_t sum = 0;
    for (const Mutation& entry : entries->second) sum += entry.amount;
    return SaturateAmount(sum);
}

// Sums the pending entries anew and refreshes the cached value. It must run after a change to the
// list, or CachedSum returns the old sum.
int32_t MutationHistoryManager::CalculateMutation(const std::string& key, ObjectType kind) {
    Ledger& ledger = LedgerOf(kind);
    return ledger.mutationValue[key] = ledger.Sum(key);
}

int32_t MutationHistoryManager::CachedSum(const std::string& key, ObjectType kind) {
    const auto& sums = LedgerOf(kind).mutationValue;
    const auto sum = sums.find(key);
    return sum != sums.end() ? sum->second : CalculateMutation(key, kind);
}

int32_t MutationHistoryManager::GetMutationCap(const std::string& key, ObjectType kind) {
    const auto& caps = LedgerOf(kind).capTree;
    const auto cap = caps.find(key);
    return cap != caps.end() ? cap->second : 0;
}

void MutationHistoryManager::SetMutationCap(const std::string& key, ObjectType kind, int32_t cap) {
    // Setting 0 lifts a cap, as GetMutationCap gives 0 for a key without one.
    LedgerOf(kind).capTree[key] = cap;
}

void MutationHistoryManager::RequestSendToServer(bool force) {
    // The flag is consumed even if nothing is sent below.
    const bool due = std::exchange(m_canSendToServer, false);
    // With 4 as the last index sent and 5 as the next, nothing is pending, and even a forced
    // request ends here.
    if ((!due && !force) || m_lastMutationIndexSent + 1 >= m_currentMutationIndex) return;
    m_timeStamp = Engine::Time::EpochMilliseconds();
    std::vector<Mutation> entries = PendingEntries();
    // Can be empty in spite of the check above, when none of the pending indices could be decoded.
    if (entries.empty()) return;

    // The backend ignores an index that it has seen. Whatever was merged into one of these entries from now on, or was
    // given one of their indices after a crash, would be lost.
    m_lastMutation = nullptr;
    // The counter must be on disk before the backend sees these indices. If saving fails, nothing
    // is sent and the entries stay pending.
    if (!Store().Save()) return;

    using namespace TQServer::Requests::PartialOnlineData;
    // The upload works on copies. The journal keeps its entries until the answer confirms them, so
    // a failed request needs no callback to restore them.
    SendPartialOnlineData(
        {std::move(entries), std::vector<std::string>{BANK_OBJECT, INVENTORY_OBJECT}},
        {.finished = Engine::Bind(this, &MutationHistoryManager::SendPartialOnlineDataSuccessCallback)});
}

std::vector<Mutation> MutationHistoryManager::PendingEntries() const {
    std::vector<Mutation> pending;
    for (const Ledger* ledger : {&m_bank, &m_inventory}) {
        for (const auto& [key, entries] : ledger->mutationTree) {
            pending.insert(pending.end(), entries.begin(), entries.end());
        }
    }
    // The ledgers are grouped by key, so their indices are mixed. Bank entries 4 and 6 and an
    // inventory entry 5 go out as 4, 5, 6.
    std::ranges::sort(pending, {}, &Mutation::mutationIndex);
    return pending;
}

void MutationHistoryManager::SendPartialOnlineDataSuccessCallback(const TQServer::Server::Response& handler) {
    // The new balances reach the disk first and the entries leave it straight after, so a crash loses and doubles
    // nothing.
    TQCore::Vodevudu::Server()->WriteOutCache();
    const auto confirmed = handler->GetHitFromIndex<TQServer::Requests::MutationHistoryData>(0);
    // Without a confirmed index the entries stay pending for a later upload.
    if (!confirmed) return;
    ClearQueue(confirmed->currentMutationIndex);
    Store().Save();
    // Not forced: sends again just if another change became due while this upload was under way.
    RequestSendToServer(false);
}

void MutationHistoryManager::ClearQueue(int32_t index) {
    // The index cannot go back or pass the last one given out. With 3 sent and 9 as the next
    // index, an answer of 12 counts as 8, and an answer of 2 leaves 3.
    m_lastMutationIndexSent = std::clamp(index, m_lastMutationIndexSent, m_currentMutationIndex - 1);
    Store().SetInt(LAST_MUTATION_INDEX, m_lastMutationIndexSent);
    // Dropped before the loop removes the entry it points to.
    if (m_lastMutation && m_lastMutation->mutationIndex <= m_lastMutationIndexSent) m_lastMutation = nullptr;

    for (Ledger* ledger : {&m_bank, &m_inventory}) {
        for (auto& [key, entries] : ledger->mutationTree) {
            // Entries in a list have rising indices, so the loop can stop at the first later one.
            // With +5 at index 4 and +7 at index 6, confirming 5 moves 5 to the confirmed sum and
            // leaves 7 pending.
            while (!entries.empty() && entries.front().mutationIndex <= m_lastMutationIndexSent) {
                int32_t& confirmed = ledger->confirmed[key];
                confirmed = SaturateAmount(int64_t{confirmed} + entries.front().amount);
                Store().DeleteKey(EntryKey(entries.front().mutationIndex));
                // Last in the loop, as the lines above still read the front entry.
                entries.pop_front();
            }
            ledger->mutationValue[key] = ledger->Sum(key);
        }
    }
    StoreConfirmed();
}

void MutationHistoryManager::CarryOverConfirmedBalances() {
    bool carried = false;
    for (const ObjectType kind : {ObjectType::BANK, ObjectType::INVENTORY}) {
        // The exchange empties the ledger before its sums are appended, so a further new player
        // does not receive them again.
        for (const auto& [key, sum] : std::exchange(LedgerOf(kind).confirmed, {})) {
            if (sum == 0) continue;
            Append({.amount = sum, .type = TYPE_TRANSACTION, .objectType = kind, .objectKey = key});
            CalculateMutation(key, kind);
            carried = true;
        }
    }
    if (!carried) return;
    Platform::Log::Info("The journal carries the confirmed balances over to a new player");
    // Writes the emptied ledgers, so the stored sums do not come back beside the new entries on
    // the next load.
    StoreConfirmed();
    Events::MarketEvents::SendEventCurrencyUpdate();
}

}  // namespace TQMarket::Market
