#include "backend/objects/ResponseObjectHandler.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/facade/access/server/CacheSearchCriteria.h"

namespace TQServer::Server {

ResponseObjectHandler::ResponseObjectHandler(ServerCache& cache) : m_cache(&cache) {}

ResponseObjectHandler::ResponseObjectHandler(const Documents& hits, const Documents& helperObjects, ServerCache& cache,
                                             std::optional<int64_t> createdOnTime)
    : m_cache(&cache), m_creationTime(createdOnTime.value_or(cache.ServerTime())) {
    for (const DocumentPtr& hit : hits) {
        m_order.push_back(hit->GetObjectID());
        Adopt(m_hitObjectIDs, m_order.back());
    }
    for (const DocumentPtr& helper : helperObjects) Adopt(m_helperObjectIDs, helper->GetObjectID());
}

DocumentPtr ResponseObjectHandler::GetCacheFallbackObject(std::string_view id) const {
    const DocumentPtr* document = m_cacheFallback.Find(id);
    if (!document) return nullptr;
    (*document)->Populate();
    return *document;
}

std::optional<std::string> ResponseObjectHandler::GetObjectId() const {
    if (m_order.empty()) return std::nullopt;
    return m_order.front();
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    for (const std::string& id : AllIDs()) m_cache->SetCacheItemImportant(id, writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool isImportant) {
    m_important = isImportant;
    for (const std::string& id : AllIDs()) m_cache->SetCacheItemImportant(id, isImportant);
}

std::string ResponseObjectHandler::ToString() const {
    return fmt::format("Creation time: {}\nCreation key: {}\nHits: {}\nHelper objects: {}", m_creationTime,
                       m_creationKey ? "(hidden)" : "(none)", m_hitObjectIDs.size(), m_helperObjectIDs.size());
}

void ResponseObjectHandler::SearchCache(const CacheSearchCriteria* hitCacheSearch,
                                        const std::vector<CacheSearchCriteria>& helperCacheSearch) {
    if (!hitCacheSearch) return;

    const Documents found = m_cache->SearchCache(*hitCacheSearch);
    std::vector<std::string> added;
    for (auto document = found.rbegin(); document != found.rend(); ++document) {
        const std::string id = (*document)->GetObjectID();
        if (Holds(m_hitObjectIDs, id) || !m_cache->GetObject(id)) continue;
        Adopt(m_hitObjectIDs, id);
        added.push_back(id);
    }
    m_order.insert(m_order.begin(), added.begin(), added.end());

    for (const CacheSearchCriteria& search : helperCacheSearch) {
        for (const DocumentPtr& helper : m_cache->SearchCache(search)) Adopt(m_helperObjectIDs, helper->GetObjectID());
    }
    CheckForRemovedObjects();
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::erase_if(m_order, [this](const std::string& id) {
        const DocumentPtr* document = m_cacheFallback.Find(id);
        return document && (*document)->isTempObject && !m_cache->GetObject(id);
    });
}

void ResponseObjectHandler::RemoveDeletedHits() {
    const auto isDeleted = [this](const std::string& id) {
        const DocumentPtr hit = GetHit(id);
        return hit && hit->deletedOn != 0;
    };
    IdSet deleted;
    std::ranges::copy_if(m_order, std::back_inserter(deleted), isDeleted);
    for (const std::string& id : deleted) {
        std::erase(m_order, id);
        std::erase(m_hitObjectIDs, id);
    }
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (const std::string& id : AllIDs()) {
        if (const auto item = m_cache->GetObject(id)) m_cacheFallback.Set(id, item->objectData);
    }
}

void ResponseObjectHandler::StuffCache() {
    for (const auto& [id, document] : m_cacheFallback) {
        document->SetWriteToDisk();
        m_cache->SetObject(id, document);
    }
}

void ResponseObjectHandler::Adopt(IdSet& ids, const std::string& id) {
    if (!Holds(ids, id)) ids.push_back(id);
    if (const auto item = m_cache->GetObject(id)) m_cacheFallback.Set(id, item->objectData);
}

bool ResponseObjectHandler::Holds(const IdSet& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::string> ResponseObjectHandler::AllIDs() const {
    std::vector<std::string> ids = m_hitObjectIDs;
    ids.insert(ids.end(), m_helperObjectIDs.begin(), m_helperObjectIDs.end());
    return ids;
}

DocumentPtr ResponseObjectHandler::Resolve(const IdSet& ids, std::string_view id) const {
    if (!Holds(ids, id)) return nullptr;
    const DocumentPtr cached = m_cache->GetDocument(id);
    return cached ? cached : GetCacheFallbackObject(id);
}

Platform::OrderedMap<std::string, DocumentPtr> ResponseObjectHandler::CachedHelperObjects() const {
    Platform::OrderedMap<std::string, DocumentPtr> objects;
    for (const std::string& id : m_helperObjectIDs) {
        if (DocumentPtr document = m_cache->GetDocument(id)) objects.Set(id, std::move(document));
    }
    return objects;
}

}  // namespace TQServer::Server
