/*
 * Keeps the backend's state in an SQLite database, with documents, events and answers stored as
 * JSON text. Transact sets the time by which Publish and AddEvent date their rows, so both belong
 * inside its `work`. Backend::Dispatch holds its mutex around the whole transaction, which keeps
 * that shared time and the connection to one request at a time.
 */
#include "local_backend/Store.h"

namespace LocalBackend {
namespace {

using Platform::JsonTable;

// Run at every opening, so each statement must be harmless when repeated. The timeout comes first
// so that the later ones wait for a lock held elsewhere. A column added to a CREATE TABLE here
// does not reach a database that already has the table.
constexpr const char* SET_UP[] = {
    "PRAGMA busy_timeout = 2000",
    "PRAGMA journal_mode = WAL",
    "CREATE TABLE IF NOT EXISTS signing_keys (player_id TEXT PRIMARY KEY, key TEXT NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS documents (id TEXT PRIMARY KEY, fields TEXT NOT NULL, created_on INTEGER NOT NULL, "
     "updated_on INTEGER NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS events (number INTEGER PRIMARY KEY, received_on INTEGER NOT NULL, event TEXT NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS answers (number INTEGER PRIMARY KEY, request TEXT UNIQUE NOT NULL, player_id TEXT NOT "
     "NULL, status INTEGER NOT NULL, resources TEXT NOT NULL)"),
    "CREATE INDEX IF NOT EXISTS answers_of_player ON answers (player_id, number)",
};

}  // namespace

JsonTable Record::Document(int64_t createdOn, int64_t updatedOn) const {
    JsonTable document{{"object_id", id}, {"object_type", type}, {"created_on", createdOn}, {"updated_on", updatedOn}};
    // The four keys above go in first and TryAdd keeps them, so a field of the same name cannot
    // replace the Store's dates.
    for (const auto& [name, value] : fields) document.TryAdd(name, value);
    return document;
}

Store::Store(const std::filesystem::path& folder) : m_database(folder / "backend.sqlite") {
    for (const char* statement : SET_UP) m_database.Run(statement);
}

void Store::Transact(int64_t epochMilliseconds, const std::function<void()>& work) {
    m_now = epochMilliseconds;
    // IMMEDIATE takes the write lock at once, so that waiting for another writer happens before
    // `work` has read anything. SQLite does not nest BEGIN, so `work` must not call Transact.
    m_database.Run("BEGIN IMMEDIATE");
    try {
        work();
        // Within the try, so that a failed commit is rolled back as well. A Refusal thrown by an
        // endpoint also undoes all that it had stored.
        m_database.Run("COMMIT");
    } catch (...) {
        m_database.RollBack();
        throw;
    }
}

void Store::AddSigningKey(std::string_view playerId, std::string_view key) {
    // A plain INSERT: a second key for the same player breaks the primary key and does not replace
    // the first.
    m_database.Run("INSERT INTO signing_keys VALUES (?, ?)", {playerId, key});
}

std::optional<std::string> Store::SigningKey(std::string_view playerId) {
    const auto rows = m_database.Run("SELECT key FROM signing_keys WHERE player_id = ?", {playerId});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

Record Store::Load(std::string id, std::string type, JsonTable initialFields) {
    const auto rows = m_database.Run("SELECT fields FROM documents WHERE id = ?", {id});
    Record record{std::move(id), std::move(type), std::move(initialFields)};
    // Stored fields replace the initial ones whole, without merging. A field added to
    // `initialFields` later is therefore absent from older records, and Record::Field creates it
    // on use. The type is not stored, so callers must pass the same one each time.
    if (!rows.empty()) record.fields = std::get<JsonTable>(Platform::ParseJson(rows[0][0]).Value());
    return record;
}

JsonTable Store::Publish(const Record& record) {
    // Unchanged fields leave the row alone, dates included. If updated_on is 5000 and the clock
    // says 4000, changed fields get max(4000, 5001) = 5001. Fields are compared as JSON text.
    m_database.Run(
        "INSERT INTO documents VALUES (?1, ?2, ?3, ?3) ON CONFLICT (id) DO UPDATE "
        "SET fields = ?2, updated_on = max(?3, updated_on + 1) WHERE fields != ?2",
        {record.id, Platform::WriteJson(record.fields), m_now});
    // Read back, since the dates in the row may differ from `m_now`.
    const auto dates = m_database.Run("SELECT created_on, updated_on FROM documents WHERE id = ?", {record.id}).at(0);
    return record.Document(std::stoll(dates[0]), std::stoll(dates[1]));
}

void Store::AddEvent(const Platform::Json& event) {
    m_database.Run("INSERT INTO events (received_on, event) VALUES (?, ?)", {m_now, Platform::WriteJson(event)});
    // Must directly follow the INSERT whose row number it uses. Event 10,001 removes number 1 and
    // leaves 10,000.
    m_database.Run("DELETE FROM events WHERE number <= last_insert_rowid() - ?", {MAX_EVENTS});
}

Platform::JsonList Store::Events() {
    Platform::JsonList events;
    for (const auto& row : m_database.Run("SELECT event FROM events ORDER BY number")) {
        events.push_back(Platform::ParseJson(row[0]));
    }
    return events;
}

void Store::RememberAnswer(std::string_view request, std::string_view playerId, const RememberedAnswer& answer) {
    m_database.Run("INSERT INTO answers (request, player_id, status, resources) VALUES (?, ?, ?, ?)",
                   {request, playerId, int64_t{answer.status}, Platform::WriteJson(answer.resources)});
    // Row numbers are shared by all players, so a player's own rows are counted: the subquery
    // skips the newest 1,000 and finds the next, which goes with all older ones. With 1,000 or
    // fewer it yields NULL, and nothing is deleted.
    m_database.Run(
        "DELETE FROM answers WHERE player_id = ?1 AND number <= (SELECT number FROM answers WHERE player_id = ?1 "
        "ORDER BY number DESC LIMIT 1 OFFSET ?2)",
        {playerId, MAX_ANSWERS});
}

std::optional<RememberedAnswer> Store::AnswerTo(std::string_view request) {
    const auto rows = m_database.Run("SELECT status, resources FROM answers WHERE request = ?", {request});
    if (rows.empty()) return std::nullopt;
    return RememberedAnswer{static_cast<int32_t>(std::stol(rows[0][0])),
                            std::get<JsonTable>(Platform::ParseJson(rows[0][1]).Value())};
}

}  // namespace LocalBackend
