#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "local_backend/internal/Database.h"
#include "platform/data/Json.h"

namespace LocalBackend {

/// A document before the Store has dated it. Its id is unique across all types, as clients cache by id alone.
struct Record {
    std::string id;
    std::string type;
    Platform::JsonTable fields;

    /// That field. It starts afresh when a damaged database has lost it or changed its kind.
    template <class T>
    T& Field(const std::string& name) {
        Platform::Json& field = fields.FindOrAdd(name);
        if (!field.Is<T>()) field = T{};
        return *field.If<T>();
    }

    /// The fields together with the keys that every document has.
    Platform::JsonTable Document(int64_t createdOn, int64_t updatedOn) const;
};

/// A success as it was first given, to be given again to a repeat of its request.
struct RememberedAnswer {
    int32_t status = 0;
    Platform::JsonTable resources;
};

/// What the backend remembers: signing keys, documents, the latest uploaded events and answers.
class Store {
public:
    static constexpr int64_t MAX_EVENTS = 10'000;
    /// For each player, and once more for requests that nobody signed. A client resends far fewer than this.
    static constexpr int64_t MAX_ANSWERS = 1'000;

    explicit Store(const std::filesystem::path& folder);

    /// Keeps all that `work` changes, or none of it when it throws. Changes are dated `epochMilliseconds`.
    void Transact(int64_t epochMilliseconds, const std::function<void()>& work);

    void AddSigningKey(std::string_view playerId, std::string_view key);
    std::optional<std::string> SigningKey(std::string_view playerId);

    /// The record last published under that id, or a new one with `initialFields`.
    Record Load(std::string id, std::string type, Platform::JsonTable initialFields = {});
    /// Keeps the record and returns it as a document. Clients replace their copy only by one with a later
    /// "updated_on", so that rises whenever the fields differ from last time, whatever the clock says.
    Platform::JsonTable Publish(const Record& record);

    /// The oldest events make room.
    void AddEvent(const Platform::Json& event);
    /// Oldest first.
    Platform::JsonList Events();

    /// `request` names a request exactly, such as a digest of its signed text. Only the latest answers of each player
    /// are kept.
    void RememberAnswer(std::string_view request, std::string_view playerId, const RememberedAnswer& answer);
    std::optional<RememberedAnswer> AnswerTo(std::string_view request);

private:
    Database m_database;
    int64_t m_now = 0;
};

}  // namespace LocalBackend
