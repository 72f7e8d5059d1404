#include "local_backend/internal/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/data/Quoting.h"
#include "platform/diagnostics/Log.h"
#include "platform/storage/Files.h"

namespace LocalBackend {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
};

Database::Row CurrentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
    Open(file);
    if (!IsDamaged()) return;
    Platform::Log::Warning("{} is damaged and is set aside", Platform::QuotedPath(file));
    m_connection.reset();
    for (const char* suffix : {"-wal", "-shm", ""}) Platform::SetAside(file.native() + suffix);
    Open(file);
}

void Database::Open(const std::filesystem::path& file) {
    // Made here, for its permissions. SQLite gives its journal the same ones.
    if (!std::filesystem::exists(file)) Platform::WriteFileAtomically(file, "");
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    m_connection.reset(connection);
    Check(result == SQLITE_OK);
}

bool Database::IsDamaged() {
    try {
        return Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}};
    } catch (const DatabaseError&) {
        // A full disk or a busy file is no reason to give the data up.
        const int code = sqlite3_errcode(m_connection.get());
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    }
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw DatabaseError(fmt::format("database: {}", sqlite3_errmsg(m_connection.get())));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) Check(std::visit(Binder{statement, ++index}, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        Check(result == SQLITE_ROW);
        rows.push_back(CurrentRow(statement));
    }
    return rows;
}

void Database::RollBack() {
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace LocalBackend
