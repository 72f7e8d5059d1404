/*
 * Keeps a table from backend type names to classes and the functions that make them. Parsing looks
 * a class up by name, and GetObjectType goes the other way.
 */
#include "backend/objects/ServerObjectFactory.h"

#include "backend/objects/Expect.h"

namespace TQServer::Server {

void ServerObjectFactory::Register(std::string objectType, DocumentType type) {
    // The instance made here only enters the class's key mappings and is then dropped. A name that
    // is already taken skips this.
    if (Get().m_types.TryAdd(std::move(objectType), type)) type.create()->RegisterMappings();
}

DocumentPtr ServerObjectFactory::CreateInstance(std::string_view objectType) {
    const DocumentType* type = Get().m_types.Find(objectType);
    return type ? type->create() : nullptr;
}

DocumentPtr ServerObjectFactory::ParseDocument(const Platform::JsonTable& table) {
    const auto* objectType = Expect<std::string>(table, "object_type");
    DocumentPtr document = objectType ? CreateInstance(*objectType) : nullptr;
    if (document) document->ParseResponse(table);
    return document;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type) {
    // A linear search in the table's order, since the table is keyed by name and not by class.
    for (const auto& [name, registered] : Get().m_types) {
        if (registered.type == type) return name;
    }
    return std::nullopt;
}

}  // namespace TQServer::Server
