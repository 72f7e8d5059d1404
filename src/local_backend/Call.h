#pragma once

#include <string>

#include "local_backend/Answer.h"
#include "local_backend/Backend.h"
#include "local_backend/Store.h"

namespace LocalBackend {

/// What an endpoint works with.
struct Call {
    const Incoming& request;
    Store& store;
    const GameData& data;
    /// For a signed endpoint: who signed, the text that the signature covers, its arguments and the time at which the
    /// client made them.
    std::string playerId;
    std::string signedText;
    Platform::Json arguments;
    int64_t signedTime = 0;

    /// The members of a GET's query or of any other request's body. No signature covers them.
    Platform::Json Payload() const;
    /// Fills `playerId` and `arguments`. Refuses a call that no known player signed for this very path.
    void Authenticate();
};

/// Refuses text that is not a JSON object.
Platform::Json ParseObject(std::string_view text);

/// Null when the member is missing or null. Refuses one of another kind.
template <class T>
const T* Optional(const Platform::Json& table, std::string_view name) {
    const Platform::Json* member = table.Find(name);
    if (!member || member->IsNull()) return nullptr;
    if (!member->Is<T>()) throw Refusal(StatusCode::BAD_REQUEST, "Wrong kind of value: " + std::string(name));
    return member->If<T>();
}

template <class T>
const T& Required(const Platform::Json& table, std::string_view name) {
    const T* member = Optional<T>(table, name);
    if (!member) throw Refusal(StatusCode::BAD_REQUEST, "Missing value: " + std::string(name));
    return *member;
}

}  // namespace LocalBackend
