#pragma once

#include "backend/objects/ServerObjectMappings.h"

namespace TQServer::Server {

/// A member of a table that may be left out, but must be a `T` if it is there. Null when it is missing or null; throws
/// ServerObjectError when it is of another kind.
template <class T, class Table>
auto* Expect(Table& table, std::string_view key) {
    auto* value = table.Find(key);
    auto* expected = value ? value->template If<T>() : nullptr;
    if (value && !expected && !value->IsNull()) throw ServerObjectError(std::string(key) + ": wrong kind of value");
    return expected;
}

}  // namespace TQServer::Server
