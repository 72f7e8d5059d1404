#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/data/Json.h"

namespace TQServer::Requests {
class ServerObjectBase;
}

namespace TQServer::Server {

/// JSON that does not fit the object, or the answer, that it is read into.
struct ServerObjectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ReadMode {
    Update,           ///< Nulls and empty lists change nothing.
    InitEmptyArrays,  ///< The same, but an empty list empties an array of the object itself.
    Disk,             ///< Restores exactly what WriteMode::Disk wrote.
};

enum class WriteMode { All, Uploadable, Disk };

/// One data member of a server object's class, with its kind erased.
class MappedField {
public:
    virtual ~MappedField() = default;
    virtual void Read(Requests::ServerObjectBase& object, const Platform::Json& value, ReadMode mode) const = 0;
    virtual Platform::Json Write(Requests::ServerObjectBase& object, WriteMode mode) const = 0;
};

/// Which JSON key fills which member, for each concrete class. It describes classes rather than the state of an app, so
/// there is one for the process. A class enters when one of its objects is first parsed, written or registered.
class ServerObjectMappings {
public:
    struct MapObject {
        std::shared_ptr<const MappedField> field;
        bool uploadable = false;
        /// The backend knows nothing of this key.
        bool diskOnly = false;
    };
    using KeyMap = Platform::OrderedMap<std::string, MapObject>;

    /// False when the class is known already.
    static bool CreateNewType(std::type_index type);
    /// The first mapping of a key wins. Ignored for an unknown class.
    static void AddMapping(std::type_index type, std::string serverKey, MapObject mapping);

    /// These three throw std::out_of_range for an unknown class or key.
    static const KeyMap& GetKeyMap(std::type_index type);
    static const MappedField& GetValue(std::type_index type, std::string_view serverKey);
    static bool GetUploadable(std::type_index type, std::string_view serverKey);

    /// The backend's keys in the order they were added; none for an unknown class.
    static std::optional<std::vector<std::string>> GetKeys(std::type_index type);
};

}  // namespace TQServer::Server
