#pragma once

#include <typeindex>

#include "backend/objects/ServerObjectDocument.h"
#include "engine/scene/lifetime/AppState.h"

namespace TQServer::Server {

using DocumentPtr = std::shared_ptr<Requests::ServerObjectDocument>;

/// Knows the document class behind each "object_type" of the backend.
class ServerObjectFactory : public Engine::AppState<ServerObjectFactory> {
public:
    /// The first registration of a name wins. A class may have several names.
    template <class T>
    static void RegisterType(std::string objectType) {
        Register(std::move(objectType), {typeid(T), []() -> DocumentPtr { return std::make_shared<T>(); }});
    }

    /// Null for an unknown name.
    static DocumentPtr CreateInstance(std::string_view objectType);
    /// The document that a table describes, parsed in full. Null when its "object_type" is missing or unknown; throws
    /// ServerObjectError when that is no text or the table does not parse.
    static DocumentPtr ParseDocument(const Platform::JsonTable& table);

    /// The first name of exactly this class.
    static std::optional<std::string> GetObjectType(std::type_index type);

private:
    struct DocumentType {
        std::type_index type;
        DocumentPtr (*create)();
    };

    static void Register(std::string objectType, DocumentType type);

    Platform::OrderedMap<std::string, DocumentType> m_types;
};

}  // namespace TQServer::Server
