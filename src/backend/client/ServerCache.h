#pragma once

#include <functional>

#include "backend/objects/ServerObjectFactory.h"
#include "engine/scene/lifetime/Handle.h"

namespace TQServer::Server {

class ResponseObjectHandler;
struct CacheSearchCriteria;
struct QueueItem;

using Documents = std::vector<DocumentPtr>;
using HandlerPtr = std::shared_ptr<ResponseObjectHandler>;

/// What the backend has sent, in memory: one document for each id, and the answer to each request by its queue key.
class ServerCache : public Engine::Tracked {
public:
    struct CacheItem {
        DocumentPtr objectData;
        /// Survives Clear.
        bool isImportant = false;
        /// Local epoch milliseconds.
        int64_t createdTime = 0;
    };
    using ItemPtr = std::shared_ptr<CacheItem>;

    /// `serverTime` tells epoch milliseconds on the backend's clock.
    explicit ServerCache(std::function<int64_t()> serverTime) : m_serverTime(std::move(serverTime)) {}

    int64_t ServerTime() const { return m_serverTime(); }

    /// Null for an unknown id.
    ItemPtr GetObject(std::string_view id) const;
    /// The same item's document, populated.
    DocumentPtr GetDocument(std::string_view id) const;
    /// Only an item that is less than `maxAge` milliseconds old.
    ItemPtr GetObjectWithinTimeout(std::string_view id, int64_t maxAge) const;
    /// Gives the item now held: a cached document stays, with a fresh creation time, unless this one IsNewer.
    ItemPtr SetObject(const std::string& id, DocumentPtr document);
    /// Stores a new item, whatever was there.
    void ReplaceObject(const std::string& id, DocumentPtr document);
    void RemoveObject(std::string_view id);
    void SetCacheItemImportant(std::string_view id, bool important);

    /// A cached document of the client's own making, with a temporary id.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        const auto document = std::make_shared<T>();
        AddTemporary(document);
        return document;
    }

    /// The matching documents, in cache order.
    Documents SearchCache(const CacheSearchCriteria& criteria) const;

    void AddRequest(const std::string& key, HandlerPtr result);
    /// Parses and keeps the resources of a successful response. Throws ServerObjectError when they are malformed.
    HandlerPtr CreateObjectHandler(Platform::JsonTable resources, const QueueItem& item);
    /// The answer that the cache can give without the network, or null.
    HandlerPtr GetCachedObjectHandler(const QueueItem& item);

    /// Keeps only what is important, bound for the disk or needed by a queued request.
    void Clear();
    void ClearAll();

    const Platform::OrderedMap<std::string, ItemPtr>& CachedObjects() const { return m_cachedObjects; }
    const Platform::OrderedMap<std::string, HandlerPtr>& CachedRequests() const { return m_requestCache; }

private:
    void AddTemporary(DocumentPtr document);
    HandlerPtr AnswerFromNamedObjects(const QueueItem& item);
    HandlerPtr AnswerFromRequestCache(const QueueItem& item);
    HandlerPtr AnswerFromSearch(const QueueItem& item);
    HandlerPtr KeepAnswer(const QueueItem& item, const Documents& hits, const Documents& helpers);

    std::function<int64_t()> m_serverTime;
    Platform::OrderedMap<std::string, ItemPtr> m_cachedObjects;
    Platform::OrderedMap<std::string, HandlerPtr> m_requestCache;
    int m_temporaryObjects = 0;
};

}  // namespace TQServer::Server
