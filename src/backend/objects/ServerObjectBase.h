#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace TQServer::Server {
struct QueueItem;
struct NestedObject;
enum class ReadMode;
enum class WriteMode;
}  // namespace TQServer::Server

namespace TQServer::Requests {

/// Base of every object exchanged with the backend. A subclass is data members and one AddMappings list, in a source
/// file that includes "backend/objects/AddMapping.h", where the kinds of member are listed:
///
///     void Bank::AddMappings() {
///         ServerObjectDocument::AddMappings();
///         AddMapping("gems", &Bank::gems);
///         AddMapping("name", &Bank::name, UPLOADABLE);
///     }
///
/// Parsing is partial: a missing key, a null and an empty list leave the member as it is. A value that cannot be
/// converted throws ServerObjectError, and the members before it keep their new values.
class ServerObjectBase {
public:
    ServerObjectBase();
    ServerObjectBase(const ServerObjectBase&);
    ServerObjectBase& operator=(const ServerObjectBase&);
    virtual ~ServerObjectBase();

    /// Without `populateNow` only a document's own keys are read, and the rest waits for Populate.
    void ParseResponse(const Platform::JsonTable& responseData, bool populateNow = true);
    void Populate();

    Platform::JsonTable GenerateHashTable(bool onlyUploadableFields = false);
    /// Throws ServerObjectError when `table` holds one of the keys already.
    void PopulateHashTable(Platform::JsonTable& table, bool onlyUploadableFields);
    void Clone(ServerObjectBase& serverObject);

    /// The form for the disk cache. Unlike the wire form it loses nothing: an absent block comes back absent.
    Platform::JsonTable WriteDiskForm();
    void ReadDiskForm(const Platform::JsonTable& diskForm);

    /// Whether this object may replace `cacheData`, the one cached under the same id.
    virtual bool IsNewer(const ServerObjectBase* cacheData) const;
    /// Marks an object that the client made itself.
    virtual void Initialise(const std::string& objectID);
    /// Empty when it has none.
    virtual std::string GetObjectID() const;
    /// Ids of the other cached documents that this object needs.
    virtual std::vector<std::string> GetCacheDependecies();

    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    const std::shared_ptr<Server::QueueItem>& QueueItemDependancy() const { return m_dependantQueueItem; }
    void SetQueueItemDependancy(std::shared_ptr<Server::QueueItem> item) { m_dependantQueueItem = std::move(item); }

    /// Enters this object's class, and those nested in it, in ServerObjectMappings. Parsing and writing see to it.
    void RegisterMappings();

protected:
    static constexpr bool UPLOADABLE = true;

    /// Runs once for each class. An override calls that of its base class first.
    virtual void AddMappings() = 0;

    template <class Owner, class Member>
    void AddMapping(const char* serverKey, Member Owner::*member, bool uploadable = false);
    /// A member that the backend does not know, but that the disk cache must keep.
    template <class Owner, class Member>
    void AddDiskMapping(const char* key, Member Owner::*member);

    /// What is read at once when the full parse is deferred.
    virtual void ParseResponePartial(const Platform::JsonTable& responseData, bool initEmptyArrays);
    void ParseResponseForKeys(const Platform::JsonTable& responseData, std::initializer_list<std::string_view> keys,
                              bool initEmptyArrays);

private:
    friend struct Server::NestedObject;

    void Read(const Platform::JsonTable& table, Server::ReadMode mode);
    Platform::JsonTable Write(Server::WriteMode mode);

    /// The table that waits for Populate; null once it has been read.
    std::shared_ptr<const Platform::JsonTable> m_responseData;
    std::shared_ptr<Server::QueueItem> m_dependantQueueItem;
    bool m_writeToDisk = false;
};

}  // namespace TQServer::Requests
