#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// An account's number, which is public.
using Uid = std::int64_t;

/// The text of a statement. It must be a constant, so a value can only get in by being bound.
struct Sql {
    // NOLINTNEXTLINE(google-explicit-constructor): stands in for a string literal.
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// A file whose content is at fault, rather than the disk or the rights.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The backend's SQLite file, for one thread at a time. Every failure throws std::runtime_error, and
/// damage found on the way a DamagedDatabase.
class Database {
public:
    using Value = std::variant<std::int64_t, double, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// Creates a missing file, readable by its owner alone, with its tables. `checkWhole` reads every
    /// page first, so that damage shows now rather than in the middle of some later request.
    explicit Database(const std::filesystem::path& file, bool checkWhole = false);

    /// Renames a closed file and its journals to a free name beside it, and returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// Returns how many rows the statement changed.
    int Run(Sql sql, Values values = {});
    /// An array with one object for each row, keyed by column name.
    nlohmann::json Rows(Sql sql, Values values = {});
    /// The first row as an object, or null.
    nlohmann::json Row(Sql sql, Values values = {});
    /// The one column of the first row; none when there is no row or it holds NULL.
    std::optional<std::int64_t> Integer(Sql sql, Values values = {});

private:
    friend class Transaction;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void PrepareTables();
    void RunScript(const char* script);
    sqlite3_stmt* Bind(Sql sql, Values values);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

/// Undoes everything done during its life, unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// The changes are on the disk when this returns.
    void Commit();

private:
    Database& db_;
};

}  // namespace server
