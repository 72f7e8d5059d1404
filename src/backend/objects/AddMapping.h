#pragma once

// For the source files that define an AddMappings. A mapped member is one of:
//
//   bool, int32_t, int64_t, float, std::string
//   Platform::JsonTable                       kept unparsed
//   std::shared_ptr<Record>                   a nested server object that may be absent
//   Record                                    one that may not; a null in a list of these gives a default one
//   std::vector<Kind>                         an array
//   Platform::OrderedMap<std::string, Kind>   a dictionary
//   std::optional<Kind>                       where none differs from empty: it is written as null
#include "backend/objects/MemberKinds.h"

namespace TQServer::Server {

template <class Owner, class Member>
class MemberField final : public MappedField {
public:
    explicit MemberField(Member Owner::*member) : m_member(member) {}

    void Read(Requests::ServerObjectBase& object, const Platform::Json& value, ReadMode mode) const override {
        ReadMember(value, static_cast<Owner&>(object).*m_member, mode);
    }
    Platform::Json Write(Requests::ServerObjectBase& object, WriteMode mode) const override {
        return MemberKind<Member>::Write(static_cast<Owner&>(object).*m_member, mode);
    }

private:
    Member Owner::*m_member;
};

template <class Owner, class Member>
std::unique_ptr<const MappedField> FieldOf(Member Owner::*member) {
    // Not make_unique, which would compile a smart pointer of its own for every kind of every class.
    const MappedField* field = new MemberField<Owner, Member>(member);
    return std::unique_ptr<const MappedField>(field);
}

}  // namespace TQServer::Server

namespace TQServer::Requests {

template <class Owner, class Member>
void ServerObjectBase::AddMapping(const char* serverKey, Member Owner::*member, bool uploadable) {
    Server::ServerObjectMappings::AddMapping(typeid(*this), serverKey, {Server::FieldOf(member), uploadable});
    Server::MemberKind<Member>::Register();
}

template <class Owner, class Member>
void ServerObjectBase::AddDiskMapping(const char* key, Member Owner::*member) {
    Server::ServerObjectMappings::AddMapping(typeid(*this), key, {.field = Server::FieldOf(member), .diskOnly = true});
}

}  // namespace TQServer::Requests
