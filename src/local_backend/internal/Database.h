#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace LocalBackend {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SQLite file that only its owner can read. Every operation throws DatabaseError.
class Database {
public:
    using Parameter = std::variant<int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// A damaged file is set aside, and an empty database takes its place.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with a parameter bound to each "?", and returns its rows as text.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Undoes the open transaction, if there is one. Never throws.
    void RollBack();

private:
    void Open(const std::filesystem::path& file);
    bool IsDamaged();
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace LocalBackend
