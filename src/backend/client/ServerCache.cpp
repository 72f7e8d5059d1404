/*
 * Keeps documents by id and answers by queue key, and builds answers to requests from them without
 * the network. A lookup tries the ids that the request names, then the answer kept under its key,
 * then a search through the documents. What the first and the last put together is stored under
 * the request's key, so a later request with that key can find it in the second. Item ages are
 * measured on the local clock, while assembled answers are dated on the backend's.
 */
#include "backend/client/ServerCache.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/client/QueueItem.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "engine/scene/loop/Time.h"

namespace TQServer::Server {
namespace {

ServerCache::ItemPtr NewItem(DocumentPtr document) {
    auto item = std::make_shared<ServerCache::CacheItem>();
    item->objectData = std::move(document);
    item->createdTime = Engine::Time::EpochMilliseconds();
    return item;
}

// Criteria without a type test match nothing, and criteria without fields match on the type alone.
// The field table is generated only when fields must be compared, and a field that the document
// lacks counts as a mismatch.
bool Matches(Requests::ServerObjectDocument& document, const CacheSearchCriteria& criteria) {
    if (!criteria.type || !criteria.type(document)) return false;
    if (criteria.fieldData.empty()) return true;
    const Platform::JsonTable table = document.GenerateHashTable();
    return std::ranges::all_of(criteria.fieldData, [&](const auto& wanted) {
        const Platform::Json* value = table.Find(wanted.first);
        return value && *value == Platform::Json(wanted.second);
    });
}

}  // namespace

ServerCache::ItemPtr ServerCache::GetObject(std::string_view id) const {
    const ItemPtr* item = m_cachedObjects.Find(id);
    return item ? *item : nullptr;
}

DocumentPtr ServerCache::GetDocument(std::string_view id) const {
    const ItemPtr item = GetObject(id);
    if (!item) return nullptr;
    item->objectData->Populate();
    return item->objectData;
}

// The limit is exclusive: with a `maxAge` of 5000, an item created at 1000 is given at 5999 but
// not at 6000. A `maxAge` of 0 refuses even an item made in this millisecond.
ServerCache::ItemPtr ServerCache::GetObjectWithinTimeout(std::string_view id, int64_t maxAge) const {
    const ItemPtr item = GetObject(id);
    return item && Engine::Time::EpochMilliseconds() - item->createdTime < maxAge ? item : nullptr;
}

ServerCache::ItemPtr ServerCache::SetObject(const std::string& id, DocumentPtr document) {
    const ItemPtr item = NewItem(std::move(document));
    if (const ItemPtr held = GetObject(id)) {
        if (!item->objectData->IsNewer(held->objectData.get())) {
            // The document that came in is dropped here, so callers must go on with the returned
            // item, not with the one they passed.
            held->createdTime = item->createdTime;
            return held;
        }
        // The mark belongs to the id rather than to one version of the document, so an update must
        // not expose it to Clear. ReplaceObject does not carry it over.
        item->isImportant = held->isImportant;
    }
    return m_cachedObjects.Set(id, item);
}

void ServerCache::ReplaceObject(const std::string& id, DocumentPtr document) {
    m_cachedObjects.Set(id, NewItem(std::move(document)));
}

void ServerCache::RemoveObject(std::string_view id) {
    m_cachedObjects.Erase(id);
}

void ServerCache::SetCacheItemImportant(std::string_view id, bool important) {
    if (const ItemPtr item = GetObject(id)) item->isImportant = important;
}

void ServerCache::AddTemporary(DocumentPtr document) {
    // The item comes first because its creation time is part of the id: the third temporary
    // document, made at 5000, gets "35000".
    const ItemPtr item = NewItem(document);
    // A count serves as the item's hash code: two items of one millisecond cannot collide.
    document->Initialise(fmt::format("{}{}", ++m_temporaryObjects, item->createdTime));
    m_cachedObjects.Set(document->GetObjectID(), item);
}

Documents ServerCache::SearchCache(const CacheSearchCriteria& criteria) const {
    Documents found;
    for (const auto& [id, item] : m_cachedObjects) {
        if (Matches(*item->objectData, criteria)) found.push_back(item->objectData);
    }
    return found;
}

void ServerCache::AddRequest(const std::string& key, HandlerPtr result) {
    m_requestCache.Set(key, std::move(result));
}

HandlerPtr ServerCache::CreateObjectHandler(Platform::JsonTable resources, const QueueItem& item) {
    const auto result = std::make_shared<ResponseObjectHandler>(std::move(resources), *this);
    if (item.request.cacheToDisk) result->SetWriteToDisk(true);
    // Stored last, so a throw while parsing leaves the earlier answer under this key in place.
    AddRequest(item.cacheKey, result);
    return result;
}

HandlerPtr ServerCache::GetCachedObjectHandler(const QueueItem& item) {
    HandlerPtr result = AnswerFromNamedObjects(item);
    if (!result) result = AnswerFromRequestCache(item);
    // A search answer returns at once, as it already consists of the search's hits. Only the other
    // two may have the search added below.
    if (!result) return AnswerFromSearch(item);

    const auto& search = item.request.hitCacheSearch;
    if (search && search->includeInServerResponse) result->SearchCache(&*search, item.request.helperCacheSearch);
    return result;
}

// All or nothing: one unknown id gives null, and the next source is tried. Dependencies are
// followed one level deep, and a missing one matters only when the request requires them.
HandlerPtr ServerCache::AnswerFromNamedObjects(const QueueItem& item) {
    if (!item.request.cacheObjectIDs) return nullptr;
    Documents hits;
    Documents helpers;
    for (const std::string& id : *item.request.cacheObjectIDs) {
        const DocumentPtr hit = GetDocument(id);
        if (!hit) return nullptr;
        hits.push_back(hit);
        for (const std::string& dependencyID : hit->GetCacheDependecies()) {
            if (DocumentPtr dependency = GetDocument(dependencyID)) {
                helpers.push_back(std::move(dependency));
            } else if (item.request.requireCacheDependencies) {
                return nullptr;
            }
        }
    }
    return KeepAnswer(item, hits, helpers);
}

HandlerPtr ServerCache::AnswerFromRequestCache(const QueueItem& item) {
    const HandlerPtr* result = m_requestCache.Find(item.cacheKey);
    if (!result) return nullptr;
    (*result)->UpdateFromCacheFallback();
    return *result;
}

HandlerPtr ServerCache::AnswerFromSearch(const QueueItem& item) {
    if (!item.request.hitCacheSearch) return nullptr;
    const Documents hits = SearchCache(*item.request.hitCacheSearch);
    // Only the hits decide whether there is an answer. Helpers that find nothing do not prevent
    // one.
    if (hits.empty()) return nullptr;
    Documents helpers;
    for (const CacheSearchCriteria& search : item.request.helperCacheSearch) {
        std::ranges::copy(SearchCache(search), std::back_inserter(helpers));
    }
    return KeepAnswer(item, hits, helpers);
}

HandlerPtr ServerCache::KeepAnswer(const QueueItem& item, const Documents& hits, const Documents& helpers) {
    // An answer put together here is as old as its oldest document.
    int64_t creationTime = ServerTime();
    // At server time 9000, documents updated at 7000 and 8000 give 7000. One dated after the
    // server time cannot move the result past 9000.
    for (const Documents* documents : {&hits, &helpers}) {
        for (const DocumentPtr& document : *documents) creationTime = std::min(creationTime, document->updatedOn);
    }
    const auto result = std::make_shared<ResponseObjectHandler>(hits, helpers, *this, creationTime);
    AddRequest(item.cacheKey, result);
    return result;
}

// The two maps are judged apart, so an answer may go while its documents stay. Documents that
// others still hold live on through their shared pointers.
void ServerCache::Clear() {
    m_cachedObjects.EraseIf([](const auto& entry) {
        return !entry.second->isImportant && !entry.second->objectData->QueueItemDependancy();
    });
    m_requestCache.EraseIf(
        [](const auto& entry) { return !entry.second->IsImportant() && !entry.second->ShouldWriteToDisk(); });
}

// Ignores every mark that Clear respects. The temporary count goes on, so new ids do not restart
// from one.
void ServerCache::ClearAll() {
    m_cachedObjects.clear();
    m_requestCache.clear();
}

}  // namespace TQServer::Server
