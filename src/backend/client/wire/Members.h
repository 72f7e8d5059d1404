#pragma once

#include <optional>
#include <string_view>

#include "platform/data/Json.h"

/// Lenient readers for tables that came from the backend or from a file.
namespace TQServer::Server {

/// Null when the member is missing or of another kind.
template <class T>
const T* Member(const Platform::JsonTable& table, std::string_view key) {
    const Platform::Json* member = table.Find(key);
    return member ? member->If<T>() : nullptr;
}

template <class T>
const T& MemberOrEmpty(const Platform::JsonTable& table, std::string_view key) {
    static const T empty{};
    const T* member = Member<T>(table, key);
    return member ? *member : empty;
}

inline std::optional<int64_t> IntegerMember(const Platform::JsonTable& table, std::string_view key) {
    const Platform::Json* member = table.Find(key);
    return member ? member->Integer() : std::nullopt;
}

}  // namespace TQServer::Server
