#pragma once

#include <typeinfo>

#include "backend/client/ServerCache.h"

namespace TQServer::Server {

/// The typed answer to a request: the hits, in the backend's order, and the helper objects that came with them. It
/// holds ids; the documents live in the cache, so a lookup gives the newest copy. Lookups give null for what is missing
/// or of another class.
class ResponseObjectHandler {
public:
    using Document = Requests::ServerObjectDocument;

    /// Empty, to be filled from one of the disk forms.
    explicit ResponseObjectHandler(ServerCache& cache);
    /// Parses a response's resources and stores their documents in the cache. Throws ServerObjectError for a wrong
    /// shape; the documents stored before it stay.
    ResponseObjectHandler(Platform::JsonTable resourceData, ServerCache& cache);
    /// From cached documents. It counts as made now unless a time is given.
    ResponseObjectHandler(const Documents& hits, const Documents& helperObjects, ServerCache& cache,
                          std::optional<int64_t> createdOnTime = std::nullopt);

    template <class T = Document>
    std::shared_ptr<T> GetHit(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Resolve(m_hitObjectIDs, id));
    }
    template <class T = Document>
    std::shared_ptr<T> GetHitFromIndex(int idx) const {
        return idx >= 0 && idx < GetNumHits() ? GetHit<T>(m_order[idx]) : nullptr;
    }
    /// One for each place in the order, so it may hold nulls.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHits() const {
        std::vector<std::shared_ptr<T>> hits;
        for (const std::string& id : m_order) hits.push_back(GetHit<T>(id));
        return hits;
    }
    template <class T = Document>
    std::shared_ptr<T> GetHelperObject(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(Resolve(m_helperObjectIDs, id));
    }
    /// The first helper object that is a `T`.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        const auto objects = GetHelperObjects<T>();
        return objects.empty() ? nullptr : objects.front();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> objects;
        for (const auto& [id, document] : CachedHelperObjects()) {
            if (auto object = std::dynamic_pointer_cast<T>(document)) objects.push_back(std::move(object));
        }
        return objects;
    }
    /// By id, those of exactly the class `T`.
    template <class T>
    Platform::OrderedMap<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        Platform::OrderedMap<std::string, std::shared_ptr<T>> objects;
        for (const auto& [id, document] : CachedHelperObjects()) {
            const Document& object = *document;
            if (typeid(object) == typeid(T)) objects.Set(id, std::static_pointer_cast<T>(document));
        }
        return objects;
    }
    /// The copy that this answer last saw, whatever the cache holds now.
    DocumentPtr GetCacheFallbackObject(std::string_view id) const;

    /// The order and the number of hits include ids that have no document; GetNumHitIDs does not.
    const std::vector<std::string>& GetOrder() const { return m_order; }
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }
    /// The id of the first hit.
    std::optional<std::string> GetObjectId() const;
    /// The player's signing key, in the answer that created the player. It is never logged or written to disk from
    /// here.
    const std::optional<std::string>& GetCreationKey() const { return m_creationKey; }
    /// Epoch milliseconds on the backend's clock.
    int64_t GetCreationTime() const { return m_creationTime; }

    const std::string& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(std::string id) { m_deletedDependantObjectID = std::move(id); }

    /// Both marks also become the important mark of the answer's cached documents.
    void SetWriteToDisk(bool writeToDisk);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    void SetImportant(bool isImportant);
    bool IsImportant() const { return m_important; }

    /// For logs.
    std::string ToString() const;

    static bool CheckForNonStandardObject(const Platform::JsonTable& resourceData);
    /// Makes a lone object a hit, and every unknown key a helper object.
    static void FixNonStandardObject(Platform::JsonTable& resourceData);

    /// Puts what the hit search finds before the hits, the last found first, and adds what the helper searches find.
    void SearchCache(const CacheSearchCriteria* hitCacheSearch,
                     const std::vector<CacheSearchCriteria>& helperCacheSearch);
    void RemoveDeletedHits();
    /// Takes the cache's present documents as the fallback.
    void UpdateFromCacheFallback();
    /// Puts the fallback documents back into the cache, marked for the disk.
    void StuffCache();

    /// Marks the cached documents for the disk and gives the answer's own disk form, which holds only their ids.
    Platform::JsonTable PrepareForSerialize();
    /// Reads that form, once the documents are in the cache. Throws ServerObjectError when it is malformed.
    void HandlePostDeserialize(const Platform::JsonTable& diskForm);
    /// The same pair for the legacy JSON cache.
    Platform::JsonTable GenerateHashTable();
    void LoadFromHashtable(const Platform::JsonTable& table);

private:
    /// A set in insertion order.
    using IdSet = std::vector<std::string>;

    void ParseHits(const Platform::JsonTable& resourceData);
    void ParseHelperObjects(Platform::JsonTable& resourceData);
    void ParseExtraData(const Platform::JsonTable& resourceData);
    void ParseDocument(IdSet& ids, const std::string& id, const Platform::JsonTable& table);

    /// Adds the id, and takes what the cache holds under it as its fallback.
    void Adopt(IdSet& ids, const std::string& id);
    static bool Holds(const IdSet& ids, std::string_view id);
    std::vector<std::string> AllIDs() const;
    DocumentPtr Resolve(const IdSet& ids, std::string_view id) const;
    Platform::OrderedMap<std::string, DocumentPtr> CachedHelperObjects() const;
    void CheckForRemovedObjects();

    Engine::Handle<ServerCache> m_cache;
    int64_t m_creationTime = 0;
    std::optional<std::string> m_creationKey;
    std::vector<std::string> m_order;
    IdSet m_hitObjectIDs;
    IdSet m_helperObjectIDs;
    /// Answers for the ids that the cache has dropped.
    Platform::OrderedMap<std::string, DocumentPtr> m_cacheFallback;
    std::string m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
};

}  // namespace TQServer::Server
