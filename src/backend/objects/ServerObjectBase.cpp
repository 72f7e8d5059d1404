#include "backend/objects/ServerObjectBase.h"

#include <fmt/format.h>

#include "backend/objects/ServerObjectMappings.h"

namespace TQServer::Requests {

using Platform::Json;
using Platform::JsonTable;
using Server::ReadMode;
using Server::ServerObjectError;
using Server::ServerObjectMappings;
using Server::WriteMode;

namespace {

const ServerObjectMappings::KeyMap& KeysOf(ServerObjectBase& object) {
    object.RegisterMappings();
    return ServerObjectMappings::GetKeyMap(typeid(object));
}

void ReadKey(ServerObjectBase& object, const JsonTable& table, std::string_view key, const Server::MappedField& field,
             ReadMode mode) {
    const Json* value = table.Find(key);
    if (!value) return;
    try {
        field.Read(object, *value, mode);
    } catch (const ServerObjectError& error) {
        throw ServerObjectError(fmt::format("{}: {}", key, error.what()));
    }
}

}  // namespace

ServerObjectBase::ServerObjectBase() = default;
ServerObjectBase::ServerObjectBase(const ServerObjectBase&) = default;
ServerObjectBase& ServerObjectBase::operator=(const ServerObjectBase&) = default;
ServerObjectBase::~ServerObjectBase() = default;

void ServerObjectBase::RegisterMappings() {
    if (ServerObjectMappings::CreateNewType(typeid(*this))) AddMappings();
}

void ServerObjectBase::ParseResponse(const JsonTable& responseData, bool populateNow) {
    if (populateNow) {
        Read(responseData, ReadMode::Update);
    } else {
        m_responseData = std::make_shared<const JsonTable>(responseData);
        ParseResponePartial(responseData, false);
    }
}

void ServerObjectBase::Populate() {
    if (m_responseData) Read(*m_responseData, ReadMode::Update);
}

void ServerObjectBase::ParseResponePartial(const JsonTable&, bool) {}

void ServerObjectBase::ParseResponseForKeys(const JsonTable& responseData, std::initializer_list<std::string_view> keys,
                                            bool initEmptyArrays) {
    const ReadMode mode = initEmptyArrays ? ReadMode::InitEmptyArrays : ReadMode::Update;
    for (const std::string_view key : keys) ReadKey(*this, responseData, key, *KeysOf(*this).At(key).field, mode);
}

JsonTable ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    return Write(onlyUploadableFields ? WriteMode::Uploadable : WriteMode::All);
}

void ServerObjectBase::PopulateHashTable(JsonTable& table, bool onlyUploadableFields) {
    for (auto& [key, value] : GenerateHashTable(onlyUploadableFields)) {
        if (!table.TryAdd(key, std::move(value))) throw ServerObjectError(fmt::format("{}: written twice", key));
    }
}

void ServerObjectBase::Clone(ServerObjectBase& serverObject) {
    Read(serverObject.GenerateHashTable(), ReadMode::InitEmptyArrays);
}

JsonTable ServerObjectBase::WriteDiskForm() {
    return Write(WriteMode::Disk);
}

void ServerObjectBase::ReadDiskForm(const JsonTable& diskForm) {
    Read(diskForm, ReadMode::Disk);
}

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const {
    return true;
}

void ServerObjectBase::Initialise(const std::string&) {}

std::string ServerObjectBase::GetObjectID() const {
    return {};
}

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

void ServerObjectBase::Read(const JsonTable& table, ReadMode mode) {
    for (const auto& [key, mapping] : KeysOf(*this)) {
        if (!mapping.diskOnly || mode == ReadMode::Disk) ReadKey(*this, table, key, *mapping.field, mode);
    }
    m_responseData.reset();
}

JsonTable ServerObjectBase::Write(WriteMode mode) {
    Populate();
    JsonTable table;
    for (const auto& [key, mapping] : KeysOf(*this)) {
        if (mapping.diskOnly && mode != WriteMode::Disk) continue;
        if (!mapping.uploadable && mode == WriteMode::Uploadable) continue;
        table.Set(key, mapping.field->Write(*this, mode));
    }
    return table;
}

}  // namespace TQServer::Requests
