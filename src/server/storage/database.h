#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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
    /// Told of what a trigger passes it; a NULL argument arrives as 0.
    using Procedure = std::function<void(std::span<const Value> arguments)>;

    /// Creates a missing file, readable by its owner alone, with its tables. `checkWhole` reads every
    /// page first, so that damage shows now rather than in the middle of some later request.
    explicit Database(const std::filesystem::path& file, bool checkWhole = false);
    /// A further connection to a file that a writer has made, which only reads. In WAL mode it reads the
    /// last commit while the writer writes, and never takes the lock of a write.
    static std::unique_ptr<Database> Reader(const std::filesystem::path& file);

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

    /// Lets this connection's statements call `name` with `arity` arguments, which gives NULL.
    void Define(const char* name, int arity, Procedure procedure);
    /// Called whenever a transaction is undone, `withEnded` when it also undoes changes of transactions
    /// nested in it that had ended; it must not use the database.
    void OnRollback(std::function<void(bool withEnded)> undone);
    /// Counts the transactions begun on this connection, nested ones included, the one that is open too.
    std::uint64_t TransactionNumber() const { return transactions_; }
    /// Whether a transaction is open, which a failure may have undone of itself.
    bool InTransaction() const;
    /// Whether this connection only reads, as a Reader does.
    bool ReadsOnly() const { return readsOnly_; }

private:
    friend class Transaction;

    Database() = default;

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void PrepareTables();
    void RunScript(const char* script);
    sqlite3_stmt* Bind(Sql sql, Values values);
    void Open(const std::filesystem::path& file);
    void Check(int status) const;
    /// Lets the page cache hold the whole file, within a share of the memory.
    void FitCache();

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    std::map<std::string, std::unique_ptr<Procedure>> procedures_;
    std::function<void(bool withEnded)> undone_;
    std::uint64_t transactions_ = 0;
    /// Whether a nested transaction has committed a change into the open outer one.
    bool nestedChanged_ = false;
    std::int64_t cachedPages_ = 0;
    bool readsOnly_ = false;
};

/// Undoes everything done during its life, unless committed. One begun while another is open is nested in
/// it: committing it keeps its changes for the outer one to commit or undo, and undoing it leaves the
/// outer one's own changes as they were.
class Transaction {
public:
    enum class Kind {
        /// Takes the file's one lock of a write at once.
        kWrites,
        /// Takes no lock of a write, and fails at the first change; on a connection that writes too, it
        /// forbids changes until it ends.
        kReadsOnly,
    };

    explicit Transaction(Database& db, Kind kind = Kind::kWrites);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// The changes are on the disk when this returns, unless it is nested.
    void Commit();

private:
    void End();

    Database& db_;
    const Kind kind_;
    const bool nested_;
    bool committed_ = false;
    /// The connection's count of changes when the transaction began.
    std::int64_t changesBefore_ = 0;
};

}  // namespace server
